#include "engine/platform/Preferences.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/platform/AtomicFile.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesBetweenRetries = 120;
// Between the name of what was set aside and its number.
constexpr std::string_view kDamagedMark = ".damaged-";

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

// The first of "<name>.damaged-1", "-2", ... that is free, or that holds this very text already.
fs::path DamagedPath(const fs::path& folder, std::string_view name, const std::string* text = nullptr) {
  for (int number = 1;; ++number) {
    const fs::path path = folder / fmt::format("{}{}{}", name, kDamagedMark, number);
    if (!Exists(path) || (text && ReadFile(path) == *text)) return path;
  }
}

// Each text once, however often it is set aside.
std::error_code CopyAside(const fs::path& folder, std::string_view name, const std::string& text) {
  return ReplaceFile(DamagedPath(folder, name, &text), text);
}

// The store's own files, and the copies it sets aside.
bool IsWrittenByTheStore(std::string_view name) {
  if (name == Preferences::kFileName || name == Preferences::kPreviousFileName) return true;
  const size_t mark = name.rfind(kDamagedMark);
  const std::string_view number = mark == name.npos ? "" : name.substr(mark + kDamagedMark.size());
  return !number.empty() && std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; });
}

template <class T>
bool Fits(const nlohmann::json& number) {
  return number.get<double>() >= std::numeric_limits<T>::lowest() &&
         number.get<double>() <= std::numeric_limits<T>::max();
}

}  // namespace

Preferences::Preferences() { World::Current().On(Phase::EndOfFrame, {this, &Preferences::FlushWhenDue}); }

Preferences::~Preferences() { Flush(); }

fs::path Preferences::DefaultFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "qarindel";
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : ".";
  }
  return fs::path(home) / ".local/share/qarindel";
}

void Preferences::Open(const fs::path& folder) {
  // A folder that cannot be made or locked now is tried again at each save, which reports it.
  if (lock_.Take(folder) == FolderLock::Outcome::HeldElsewhere) throw FolderInUse(folder);
  folder_ = folder;
  const fs::path file = folder_ / kFileName, previous = folder_ / kPreviousFileName;
  if (lock_.IsHeld()) RemoveLeftTemporaries(folder_, IsWrittenByTheStore);
  const bool missing = !Exists(file);
  if (missing && !Exists(previous)) return;
  if (const auto unheld = missing ? std::nullopt : Load(ReadFile(file))) {
    if (!unheld->empty()) ReadUnheldFromPrevious(*unheld);
    return;
  }
  damagedInTheWay_ = !missing;
  SetAsideDamaged();  // If this fails, no write goes ahead until it has worked.
  const std::string what = missing ? fmt::format("{} is missing", file.string())
                                   : fmt::format("{} cannot be read: it is set aside", file.string());
  // What the previous store gives back is written as the current one at the end of the frame, so that it outlives
  // a run that changes nothing.
  const auto previousText = ReadFile(previous);
  if (const auto unheld = Load(previousText)) {
    changed_ = true;
    if (unheld->empty()) {
      Log::Error("{}, and the game goes on from {}", what, previous.string());
      return;
    }
    KeepDamaged(kPreviousFileName, *previousText);
    Log::Error(
        "{}, and the game goes on from {}, which is set aside too: it holds values of a kind that cannot be "
        "kept, under {}",
        what, previous.string(), fmt::join(*unheld, ", "));
    return;
  }
  // Before the fresh store is kept in its place.
  if (previousText) {
    KeepDamaged(kPreviousFileName, *previousText);
    Log::Error("{}, {} cannot be read either and is set aside, and the game starts afresh", what, previous.string());
  } else {
    Log::Error("{}, and the game starts afresh", what);
  }
}

std::optional<Preferences::Parsed> Preferences::Parse(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  Parsed parsed;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string())
      parsed.values[key] = value.get<std::string>();
    else if (value.is_number_integer() && Fits<int>(value))
      parsed.values[key] = value.get<int>();
    else if (value.is_number_float() && Fits<float>(value))
      parsed.values[key] = value.get<float>();
    else
      parsed.unheld.push_back(key);
  }
  return parsed;
}

std::optional<std::vector<std::string>> Preferences::Load(const std::optional<std::string>& text) {
  auto parsed = text ? Parse(*text) : std::nullopt;
  if (!parsed) return std::nullopt;
  parsed->values.merge(values_);
  values_ = std::move(parsed->values);
  return std::move(parsed->unheld);
}

void Preferences::ReadUnheldFromPrevious(const std::vector<std::string>& keys) {
  const fs::path previous = folder_ / kPreviousFileName;
  const auto text = ReadFile(previous);
  const auto earlier = text ? Parse(*text) : std::nullopt;
  std::vector<std::string_view> recovered;
  for (const std::string& key : keys) {
    const auto entry = earlier ? earlier->values.find(key) : Values::const_iterator();
    if (!earlier || entry == earlier->values.end()) continue;
    values_.insert_or_assign(key, entry->second);
    recovered.push_back(key);
  }
  damagedInTheWay_ = true;
  SetAsideDamaged();
  changed_ = true;  // So that the store on disk is whole again, whatever this run does.
  Log::Error("{} holds values of a kind that cannot be kept, under {}: it is set aside, and the game goes on {}",
             (folder_ / kFileName).string(), fmt::join(keys, ", "),
             recovered.empty() ? std::string("without them")
                               : fmt::format("with {} from {}", fmt::join(recovered, ", "), previous.string()));
}

std::optional<std::string> Preferences::PreviousString(std::string_view key) const {
  const auto text = folder_.empty() ? std::nullopt : ReadFile(folder_ / kPreviousFileName);
  const auto previous = text ? Parse(*text) : std::nullopt;
  const auto entry = previous ? previous->values.find(key) : Values::const_iterator();
  if (!previous || entry == previous->values.end()) return std::nullopt;
  const auto* value = std::get_if<std::string>(&entry->second);
  return value ? std::optional(*value) : std::nullopt;
}

std::string Preferences::Text() const {
  auto json = nlohmann::json::object();
  for (const auto& entry : values_) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

// Copied rather than moved: until the next write replaces it, the store that cannot be read stays where it was,
// and a run that ends before then goes on from the previous store once more.
std::error_code Preferences::SetAsideDamaged() {
  if (!damagedInTheWay_) return {};
  std::error_code error;
  if (const auto text = ReadFile(folder_ / kFileName))
    error = CopyAside(folder_, kFileName, *text);
  else if (Exists(folder_ / kFileName))  // Its bytes are out of reach: the file itself goes.
    fs::rename(folder_ / kFileName, DamagedPath(folder_, kFileName), error);
  damagedInTheWay_ = static_cast<bool>(error);
  return error;
}

void Preferences::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) throw Error("the preference \"{}\" cannot hold {}", key, value);
  Set(key, value);
}

void Preferences::Set(std::string_view key, Value value) {
  if (const auto entry = values_.find(key); entry != values_.end() && entry->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

void Preferences::DeleteKey(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

// What was written last becomes the previous store, but only if it is still on disk as it was written: a store that
// was damaged since is never kept, and the one kept before it stays.
void Preferences::KeepPrevious() {
  if (!written_ || written_ == kept_ || ReadFile(folder_ / kFileName) != written_) return;
  if (!ReplaceFile(folder_ / kPreviousFileName, *written_)) kept_ = written_;
}

bool Preferences::Flush() {
  if (!changed_ || folder_.empty()) return true;
  const auto lock = lock_.Take(folder_);
  std::error_code error = lock == FolderLock::Outcome::HeldElsewhere
                              ? std::make_error_code(std::errc::device_or_resource_busy)
                              : SetAsideDamaged();
  const std::string text = Text();
  if (!error) KeepPrevious();
  if (!error) error = ReplaceFile(folder_ / kFileName, text);
  if (!error) written_ = text;
  if (error && !failing_) Log::Error("cannot save to {}: {}; trying again", folder_.string(), error.message());
  if (!error && failing_) Log::Info("saving to {} works again", folder_.string());
  changed_ = failing_ = static_cast<bool>(error);
  framesUntilRetry_ = error ? kFramesBetweenRetries : 0;
  return !error;
}

void Preferences::FlushWhenDue() {
  if (framesUntilRetry_ > 0)
    --framesUntilRetry_;
  else
    Flush();
}

void Preferences::KeepDamaged(std::string_view key, const std::string& text) const {
  if (folder_.empty()) return;
  const std::string name = fs::path(key).filename().string();
  if (const auto error = CopyAside(folder_, name, text))
    Log::Error("cannot write {}: {}", DamagedPath(folder_, name, &text).string(), error.message());
}

}  // namespace Engine
