#include "engine/ui/Label.h"
#include "ui/popups/HelpPopup.h"
#include "ui/popups/LevelText.h"

namespace Tolvan {

// What to do in the current level.
class PopupAnswer final : public HelpPopup {
  void InitEvent() override {
    WireClose("BtnClosed");
    Require<Label>("DesLabel").SetText(LevelText(&Game_LevelCfg::answerInfo));
  }
};

REGISTER_COMPONENT(PopupAnswer);

}  // namespace Tolvan
