#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "pack/Value.h"

namespace Pack {

// The asset folder. It lists what was packed into it, so that the next run leaves unchanged files alone and removes
// only what it made itself.
class Output {
 public:
  explicit Output(std::filesystem::path folder);

  const std::filesystem::path& Folder() const { return folder_; }
  // Both throw if the address is taken or leaves the folder.
  void Write(const std::string& address, const std::string& bytes, Source source);
  void WriteJson(const std::string& address, const Json& json, Source source);

  // For what is slow to make: keeps the last run's file if that was made from the same recipe, and tells whether it
  // did.
  bool Keep(const std::string& address, const std::string& recipe, Source source);
  void WriteMade(const std::string& address, const std::string& bytes, const std::string& recipe, Source source);

  // Removes what the last run packed and this one has not.
  void Finish();

 private:
  void Claim(const std::string& address, std::string stamp, Source source);
  void Replace(const std::string& address, const std::string& bytes) const;

  std::filesystem::path folder_;
  // By address, the hash of the recipe that it was made from, if any.
  std::map<std::string, std::string> before_, now_;
};

}  // namespace Pack
