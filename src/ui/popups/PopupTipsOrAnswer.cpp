#include "ui/framework/AButton.h"
#include "ui/popups/HelpPopup.h"

namespace Tolvan {

// The choice between the tip and the answer. Each costs one ad the first time, and the tip comes first.
class PopupTipsOrAnswer final : public HelpPopup {
  void InitEvent() override {
    WireClose("BtnClose");
    Offer("BtnTips", Help::Tip);
    AButton& btnAnswer = Offer("BtnAnswer", Help::Answer);
    btnAnswer.interactable = IsBought(Help::Tip);
    btnAnswer.Require("Sprite2/SpriteLock").SetActive(!btnAnswer.interactable);
  }

  AButton& Offer(std::string_view path, Help help) {
    const bool needAd = !IsBought(help);
    AButton& button = Wire(path, {this, [this, help, needAd] { needAd ? Buy(help) : Show(help); }});
    button.Require("Sprite2/ImageAd").SetActive(needAd);
    if (!needAd) button.Require("Sprite2/Label").anchoredPosition.x = 0;
    return button;
  }
};

REGISTER_COMPONENT(PopupTipsOrAnswer);

}  // namespace Tolvan
