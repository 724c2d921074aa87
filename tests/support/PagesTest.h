#pragma once

#include "core/flow/GameManager.h"
#include "core/flow/LevelController.h"
#include "core/save/DataSaveManager.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIManager.h"

// The whole game, with a view of its pages.
class PagesTest : public GameTest {
 protected:
  Tolvan::UIManager& Ui() {
    Game();
    return Tolvan::UIManager::instance();
  }
  static int IdOf(std::string_view page) { return Tolvan::UIConfig::GetId(page); }
  bool IsShown(std::string_view page) { return Game().Page(page) != nullptr; }
  Engine::Node& NodeOf(std::string_view page, std::string_view path = {}) {
    const Engine::Ref<Tolvan::UIBase> view = Ui().FindView(IdOf(page));
    return view->Require(path);
  }
  std::string TextOf(std::string_view page, std::string_view path) {
    return NodeOf(page, path).Require<Engine::Label>().Text();
  }
  // The way back, by the pages' names, from the bottom up.
  std::vector<std::string> Stack() {
    std::vector<std::string> names;
    for (const auto& entry : Ui().UIStack) names.push_back(Engine::ClassInfo::Require(entry.row->ClassName).Name());
    return names;
  }

  // Until all slides have ended; input must be back by then.
  void Settle() {
    Game().Wait(1);
    EXPECT_FALSE(Engine::EventSystem::IsBlocked());
  }
  int& Coins() {
    Game();
    return Tolvan::Saved<Tolvan::PlayerSaveData>().coin;
  }
  Tolvan::LevelData& LevelAt(int index) {
    Game();
    const auto& levels = *Tolvan::GameManager::Levels();
    return *levels.GetLevelList(levels.CurrentPackData).at(index);
  }
  // From now on nothing loads that is not loaded yet.
  void LoseAssets() {
    Settle();
    Engine::Assets::SetRoot(saves.Path());
  }
};
