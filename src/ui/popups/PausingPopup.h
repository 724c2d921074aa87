#pragma once

#include "ui/popups/PopupItem.h"

namespace Tolvan {

// Holds the level's countdown until it is left. One that replaces another keeps holding it.
class PausingPopup : public PopupItem {
 public:
  void OnClose() override {
    PopupItem::OnClose();
    Publish(EventId_StartGameTimeCount);
  }
  void OnBack() override { Publish(EventId_StartGameTimeCount); }

 protected:
  void OnCreate() override {
    PopupItem::OnCreate();
    Publish(EventId_PauseGameTimeCount);
  }
};

}  // namespace Tolvan
