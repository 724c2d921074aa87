/*
 * Checks for a playtest: one turns the errors of a run into a single line, the others throw when a
 * shown text overflows or a sound is missing.
 */
#include "playtest/Checks.h"

#include <algorithm>

#include "core/Prelude.h"
#include "engine/audio/Mixer.h"
#include "engine/ui/Label.h"

namespace Tolvan::Playtest {

std::optional<std::string> FailureOf(const std::function<void()>& body) {
  constexpr size_t kMostReasons = 4;
  Log::ErrorCapture errors;
  Guarded(body);
  auto reasons = errors.Take();
  // Drops only repeats that directly follow each other, such as an error logged on every frame.
  reasons.erase(std::ranges::unique(reasons).begin(), reasons.end());
  if (reasons.empty()) return std::nullopt;
  // Keeps the first three and the last: of six reasons, the fourth and fifth go.
  if (reasons.size() > kMostReasons) reasons.erase(reasons.begin() + kMostReasons - 1, reasons.end() - 1);
  return fmt::format("{}", fmt::join(reasons, "; "));
}

void CheckTextsFit() {
  for (const auto& root : World::Current().Roots())
    for (const Label* label : root->GetInChildren<Label>())
      if (label->IsRunning() && label->Overflows())
        throw Error("\"{}\" does not fit {}", label->Text(), label->GetNode().Describe());
}

void CheckSoundsExist() {
  if (const auto& missing = Service<Mixer>().MissingClips(); !missing.empty())
    throw Error("there is no sound {}", fmt::join(missing, ", "));
}

}  // namespace Tolvan::Playtest
