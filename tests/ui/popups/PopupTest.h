#pragma once

#include <map>

#include "app/DesktopNativeLayer.h"
#include "core/flow/GameManager.h"
#include "core/save/DataSaveManager.h"
#include "support/GameTest.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/PopupData.h"

// The whole game, with what the tests of popups keep asking about it.
class PopupTest : public GameTest {
 protected:
  // From the home page, through the grid.
  void EnterFirstLevel() {
    Play("tap BtnPlay");
    Game().Wait(1);
    Play("tap (-236,400)");
    Game().Wait(1);
  }

  // The name of the popup that shows once everything has settled; empty for none.
  std::string Popup() {
    Game().Wait(1.5f);
    Game().WaitForInput();
    const Engine::Node* host = Game().Page("UIPopup");
    if (!host) return "";
    const Engine::Node& container = host->Require("Container");
    EXPECT_EQ(container.ChildCount(), 1);
    return container.Child(0).name;
  }

  // From now on, `heard[id]` counts that message.
  void Count(Tolvan::EventId id) {
    Tolvan::Subscribe(id, this, [this, id] { ++heard[id]; });
  }

  void TapBackground() { Play("tap (0,-640)"); }
  static size_t StackSize() { return Tolvan::UIManager::instance().UIStack.size(); }
  static Tolvan::PlayerSaveData& Player() { return Tolvan::Saved<Tolvan::PlayerSaveData>(); }
  static Tolvan::DesktopNativeLayer& Native() { return Engine::Service<Tolvan::DesktopNativeLayer>(); }
  static int LevelIndex() { return Tolvan::GameManager::CurrentLevel()->Index; }

  std::map<Tolvan::EventId, int> heard;
};
