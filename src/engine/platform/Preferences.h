#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Object.h"
#include "engine/platform/FolderLock.h"

namespace Engine {

// Another copy of the game keeps its store in that folder.
class FolderInUse : public Error {
 public:
  explicit FolderInUse(const std::filesystem::path& folder)
      : Error("the game is already running with the save folder {}", folder.string()) {}
};

// The service that keeps values from run to run. It lives in memory alone until it is opened; from then on its file
// is replaced atomically at the end of every frame that changed it, and once more when the world ends. Beside it lies
// the last store that read back just as it was written, for when something from outside damages the current one.
class Preferences : public Object {
 public:
  static constexpr std::string_view kFileName = "preferences.json";
  static constexpr std::string_view kPreviousFileName = "preferences.previous.json";

  Preferences();
  ~Preferences() override;

  // The game's folder within the user's data folder.
  static std::filesystem::path DefaultFolder();
  // Takes the folder for as long as the store lives, and the values of the store in it. A store that cannot be read
  // is set aside, never overwritten, and the last good one is read instead, as it is when the store is missing. A
  // value of a kind that no value here can be costs that value alone: the store is set aside, and the value is read
  // from the last good one where that has it. Throws FolderInUse, having written nothing, while another store holds the
  // folder.
  void Open(const std::filesystem::path& folder);
  // Empty until opened.
  const std::filesystem::path& Folder() const { return folder_; }

  // A missing key, or a value of another type, gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
  std::string GetString(std::string_view key, const std::string& fallback = {}) const { return Get(key, fallback); }
  void SetInt(std::string_view key, int value) { Set(key, value); }
  // Throws for an infinity or NaN, which the file could not hold.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  bool HasKey(std::string_view key) const { return values_.contains(key); }
  void DeleteKey(std::string_view key);

  // Writes the changes now. False if that failed: the first failure is logged, and the write is tried again.
  bool Flush();
  // Puts a text that its reader cannot use into a file of its own beside the store, before a fresh one replaces it.
  void KeepDamaged(std::string_view key, const std::string& text) const;
  // The text of the key in the last good store, for a reader who finds the current one damaged.
  std::optional<std::string> PreviousString(std::string_view key) const;

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, const T& fallback) const {
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
  }
  using Values = std::map<std::string, Value, std::less<>>;
  // A store's values, and the keys of those that cannot be held.
  struct Parsed {
    Values values;
    std::vector<std::string> unheld;
  };

  void Set(std::string_view key, Value value);
  // Null for a text that is no store at all.
  static std::optional<Parsed> Parse(const std::string& text);
  // Null for no store; otherwise the keys of the values that it left out.
  std::optional<std::vector<std::string>> Load(const std::optional<std::string>& text);
  // Sets the store on disk aside, for the values that it left out, and reads those from the previous store.
  void ReadUnheldFromPrevious(const std::vector<std::string>& keys);
  void KeepPrevious();
  std::string Text() const;
  std::error_code SetAsideDamaged();
  void FlushWhenDue();

  Values values_;
  std::filesystem::path folder_;
  FolderLock lock_;
  // What this store last wrote, and what it last kept as the previous store.
  std::optional<std::string> written_, kept_;
  bool changed_ = false;
  // The store on disk is damaged and is to be copied aside before anything replaces it.
  bool damagedInTheWay_ = false;
  bool failing_ = false;
  int framesUntilRetry_ = 0;
};

}  // namespace Engine
