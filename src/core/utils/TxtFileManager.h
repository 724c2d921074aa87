#pragma once

#include <filesystem>
#include <string>

#include "core/Singleton.h"

namespace Tolvan {

// A development aid: collects the characters of the Chinese texts that the game shows, say to cut a font down to them.
class TxtFileManager : public Singleton<TxtFileManager> {
 public:
  TxtFileManager();

  // Makes that file the current one and its text, or none if it is missing, the collection.
  const std::string& ReadFile(const std::filesystem::path& path);
  // To the current file, with a line break; a failure is logged.
  void WriteFile(const std::string& content) const { Write(content, std::ios::trunc); }
  void AppendFile(const std::string& content) const { Write(content, std::ios::app); }
  void SaveFile() const;
  // Collects the new characters of a text that has Chinese in it.
  void CheckWord(std::string_view str);

  // While set, the collection is saved when the game quits.
  bool NeedCheck = false;
  std::filesystem::path filePath, filePath2, filePath3;
  std::string fileContent;
  std::filesystem::path curPath;

 private:
  void Write(const std::string& content, std::ios::openmode mode) const;
};

}  // namespace Tolvan
