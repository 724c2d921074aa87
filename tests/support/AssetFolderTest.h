#pragma once

#include "support/TempFolder.h"
#include "support/WorldTest.h"

// A world whose assets are only the files that the test writes.
class AssetFolderTest : public WorldTest {
 protected:
  AssetFolderTest() { Engine::Assets::SetRoot(assets.Path()); }

  // "Game_Pack" with its rows as JSON, without the brackets.
  void WriteTable(std::string name, const std::string& rows = {}) const {
    const std::string address = "Assets/Adr/Config/" + name + "Cfg.json";
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    assets.Write(address, "{\"" + name + "\": [" + rows + "]}");
  }
  void WriteEmptyTables() const {
    for (const char* name : {"Level", "Level2", "Level3", "Level4", "Pack", "Shop", "DailySigin"})
      WriteTable(std::string("Game_") + name);
    for (const char* language : {"En", "Jp", "Kr", "Tw", "Zh"})
      WriteTable(std::string("Localization_Text_") + language);
  }

  TempFolder assets;
};
