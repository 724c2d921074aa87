/*
 * Plays a level's stored moves in a session and throws an Error at the first thing that goes
 * wrong. Prove makes a fresh session for each language it runs and opens the level there, then
 * hands over to PlayIn, which plays the text loaded by the constructor and makes the checks
 * afterwards.
 */
#include "playtest/Walkthrough.h"

#include <algorithm>
#include <set>

#include "engine/base/Files.h"
#include "playtest/Checks.h"
#include "playtest/Script.h"

namespace Tolvan::Playtest {
namespace {

const std::filesystem::path kFolder = QARINDEL_WALKTHROUGHS;
// Long enough for a late cross or a second completion to show itself.
constexpr float kAftermath = 6;

}  // namespace

Walkthrough::Walkthrough(int id) : id_(id) {
  const auto text = ReadFile(kFolder / std::to_string(id));
  if (!text) throw Error("it has no walkthrough");
  text_ = *text;
}

std::vector<int> Walkthrough::AllIds() {
  std::vector<int> ids = Session().LevelIds();
  std::set<int> others;
  for (const auto& file : std::filesystem::directory_iterator(kFolder))
    others.insert(std::stoi(file.path().filename()));
  // Keeps an id from being listed twice. A table level without a file stays in the list, so
  // constructing its Walkthrough throws.
  for (int id : ids) others.erase(id);
  ids.insert(ids.end(), others.begin(), others.end());
  return ids;
}

void Walkthrough::PlayIn(Session& session) const {
  const int completionsBefore = session.completions;
  Script script(session);
  script.Play(text_);
  script.LiftFingers();
  CheckTextsFit();
  // Crosses and completions are counted only after this wait, so late ones still count.
  session.Wait(kAftermath);
  CheckSoundsExist();
  if (script.UnexpectedCrosses() > 0) throw Error("a cross was shown that the walkthrough does not expect");
  // A level outside the table need not be won, but the checks above hold for it too.
  if (std::ranges::count(session.LevelIds(), id_) == 0) return;

  if (const int count = session.completions - completionsBefore; count != 1)
    throw Error("the level completed {} times", count);
  if (!Session::Page("UIPopup")) throw Error("no popup followed the win");
  session.WaitForInput();
  CheckTextsFit();
}

void Walkthrough::Prove(SessionOptions options) const {
  // Copied because the loop overwrites options.language.
  const std::string asked = options.language;
  for (const std::string& language : kLanguages) {
    if (language != asked && !text_.starts_with("# in every language")) continue;
    options.language = language;
    // Level 12 gives "12-" in the language asked for, and "12-de-" in another called "de".
    options.shotPrefix = fmt::format("{}-{}", id_, language == asked ? "" : language + "-");
    Session session(options);
    session.OpenLevel(id_);
    session.Shot("start");
    try {
      CheckTextsFit();
      PlayIn(session);
    } catch (const Error& error) {
      session.Shot("failed");
      throw Error("{}{}", language == asked ? "" : "in " + language + ", ", error.what());
    }
  }
}

}  // namespace Tolvan::Playtest
