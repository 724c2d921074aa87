/*
 * Gathers distinct characters in memory and writes them to a text file. ReadFile comes first, as
 * it picks the file for later writes and replaces the collection that CheckWord extends and
 * SaveFile stores.
 */
#include "core/utils/TxtFileManager.h"

#include <fstream>

#include "core/localisation/LanguageUtil.h"
#include "engine/base/Files.h"
#include "engine/base/Utf8.h"

namespace Tolvan {

TxtFileManager::TxtFileManager()
    : filePath(ProgramFolder() / "Editor/allText.txt"),
      filePath2(ProgramFolder() / "Editor/text_tw.txt"),
      filePath3(ProgramFolder() / "Editor/allText2.txt") {}

const std::string& TxtFileManager::ReadFile(const std::filesystem::path& path) {
  // Set even if the read fails, so that a later write can create the missing file.
  curPath = path;
  const auto text = Engine::ReadFile(path);
  if (!text) Log::Warning("there is no text file \"{}\" to read", path.string());
  return fileContent = text.value_or("");
}

void TxtFileManager::Write(const std::string& content, std::ios::openmode mode) const {
  std::ofstream file(curPath, mode);
  // Flushed so that a failed write shows in the stream's state before the check below.
  file << content << '\n' << std::flush;
  if (!file) Log::Error("cannot write the text file \"{}\"", curPath.string());
}

void TxtFileManager::SaveFile() const {
  if (!fileContent.empty()) WriteFile(fileContent);
}

void TxtFileManager::CheckWord(std::string_view str) {
  if (!LanguageUtil::ContainsChinese(str)) return;
  // The search covers what this loop has just added, so a character repeated within the text goes
  // in once.
  for (const char32_t character : DecodeUtf8(str))
    if (const std::string bytes = EncodeUtf8({&character, 1}); fileContent.find(bytes) == std::string::npos)
      fileContent += bytes;
}

}  // namespace Tolvan
