/*
 * Turns a slider into whole stars and asks the platform for a review only at the full five.
 * Closing and back navigation both end in GoOn, which tracks the stars and starts the next level.
 */
#include "bridge/analytics/GameTrackEvent.h"
#include "bridge/native/PelrinSDK.h"
#include "core/save/DataSaveManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/popups/PausingPopup.h"

namespace Tolvan {

// Asks once for a rating, between two levels. However it is left, the next level follows.
class PopupRate final : public PausingPopup {
 public:
  void OnClose() override {
    PausingPopup::OnClose();
    GoOn();
  }

  void OnBack() override {
    PausingPopup::OnBack();
    GoOn();
  }

 private:
  static constexpr int kStars = 5;

  void InitEvent() override {
    slider = Require<Slider>("Slider");
    stars = Require<Image>("Slider/Stars");
    Wire("BtnOK", {this, &PopupRate::OnRate});
    Wire("BtnCancel", {this, &PopupRate::Close});
    // Set on opening, so a cancelled prompt counts as shown too.
    Saved<PlayerSaveData>().isShowRate = true;
    GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::rata_open);
    slider->SetValue(0);
    // Brings num and the stars in line with the slider before the first frame.
    OnFrame();
  }

  void OnFrame() override {
    // Rounds up: 0.41 of the slider is 2.05 stars, shown as 3 with a fill of 0.6. Only 0 gives
    // none.
    num = static_cast<int>(std::ceil(slider->Value() * kStars));
    stars->fillAmount = static_cast<float>(num) / kStars;
  }

  void OnRate() {
    if (num == kStars) PelrinSDK::instance().RequestReview();
    Close();
  }

  void GoOn() {
    FollowUp(0.6f, [] { Publish(EventId_StartNextLevel); });
    GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::rata_close);
    GameTrackEvent::TrackEvent(GameTrackEventConfig::rata_close, {{"num", num}});
  }

  Ref<Slider> slider;
  Ref<Image> stars;
  int num = 0;
};

REGISTER_COMPONENT(PopupRate);

}  // namespace Tolvan
