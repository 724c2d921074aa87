#include "core/flow/GameManager.h"
#include "engine/ui/Label.h"
#include "ui/popups/HelpPopup.h"

namespace Tolvan {

// The tip that the request's `des` names, and the answer for another ad.
class PopupTips final : public HelpPopup {
 public:
  void InitView(const PopupData& data) override {
    PopupItem::InitView(data);
    Require<Label>("DesLabel").SetText(LocalizeUtils::GetLocalizeText(data.des, GameManager::curLanguage()));
  }

 private:
  void InitEvent() override {
    Wire("BtnAnswer", {this, [this] { Buy(Help::Answer); }});
    WireClose("BtnClosed");
  }
};

REGISTER_COMPONENT(PopupTips);

}  // namespace Tolvan
