#pragma once

#include "core/config/ConfigData.h"
#include "core/flow/GameManager.h"
#include "core/save/DataSaveManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "support/AssetFolderTest.h"

namespace Tolvan {

// A game without pages: levels 1 to 3 in the first pack, and 4 and 5 in a second that three completions open.
class ProgressTest : public AssetFolderTest {
 protected:
  ProgressTest() {
    WriteEmptyTables();
    std::vector<std::string> rows;
    for (int i = 0; i < 5; ++i)
      rows.push_back(fmt::format(R"({{"id": {}, "packId": {}, "cfgIndex": {}}})", i + 1, i < 3 ? 10001 : 10002, i));
    WriteTable("Game_Level", fmt::format("{}", fmt::join(rows, ",")));
    WriteTable("Game_Pack", R"({"id": 10001, "levelCount": 3}, {"id": 10002, "levelCount": 2, "unlockCount": 3})");
    Launch();
  }
  ~ProgressTest() override { world.reset(); }

  // Ends the run as a crash would, with only what was saved, and starts another.
  void Launch(std::string_view now = "2026-03-01 23:59:00") {
    Start(now, [this](Preferences& store) { store.Open(saveFolder.Path()); });
  }
  // The same, on a store that `fill` prepares.
  void Start(std::string_view now, const std::function<void(Preferences&)>& fill) {
    world.reset();
    world = std::make_unique<World>();
    Assets::SetRoot(assets.Path());
    fill(Service<Preferences>());
    Service<Clock>().Set(*ParseTime(now));
    ConfigData::Step1({});
    Step(10);
    DataSaveManager::instance().LoadData();
    Node::Create("GameManager").Add<GameManager>().InitController();
    levels = GameManager::Levels();
  }

  void Send(EventId id, Payload payload = {}) {
    Publish(id, std::move(payload));
    Step();
  }
  LevelData& Play(int id) {
    Send(EventId_LoadLevelById, id);
    return levels->CurrentLevelData;
  }
  void Solve(int id) {
    levels->OnCompleteLevel(Play(id));
    Step();
  }
  // A digit for each level's state, pack by pack: "310 10".
  std::string States() const {
    std::string states;
    for (const auto& pack : levels->packList) {
      if (!states.empty()) states += ' ';
      for (const LevelData* level : levels->GetLevelList(*pack))
        states += std::to_string(static_cast<int>(level->levelState));
    }
    return states;
  }

  TempFolder saveFolder;
  Ref<LevelController> levels;
};

}  // namespace Tolvan
