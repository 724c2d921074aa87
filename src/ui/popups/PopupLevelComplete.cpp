/*
 * Leads from a won level to whatever comes next. Both buttons run OnCloseNext, and Close has the
 * host fade out and then close itself while a delayed event moves the game on.
 */
#include "bridge/ads/AdManager.h"
#include "bridge/analytics/GameTrackEvent.h"
#include "engine/ui/Label.h"
#include "ui/framework/AButton.h"
#include "ui/popups/LevelText.h"
#include "ui/popups/UIPopupPage.h"

namespace Tolvan {

// The level's closing line, and the way on: to the next level, or to the rate prompt, which leads there itself.
class PopupLevelComplete final : public PopupItem {
 public:
  void InitView(const PopupData& data) override {
    PopupItem::InitView(data);
    // A background tap runs PopupItem::Close, which would pass by the override below and start no
    // next level.
    page->canCloseByBg = false;
    btnNext = Wire("LevelComplete1/BtnClose", {this, &PopupLevelComplete::OnCloseNext});
    btnClose = Wire("LevelComplete1/BtnClose1", {this, &PopupLevelComplete::OnCloseNext});
    PopIn(*btnNext, 0.24f);
    PopIn(*btnClose, 0.24f);
    Require<Label>("LevelComplete1/TextFinish").SetText(LevelText(&Game_LevelCfg::completeDes));
  }

  void Close() override {
    GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_close);
    page->OnCloseAni({page.Get(), [host = page] { host->Close(false, PopupType::None); }});
    // The rate prompt waits 0.6 s, longer than the host's fade of 0.4 s. The next level starts
    // after 0.1 s, under the fading popup.
    if (const auto* levels = GameManager::Levels(); levels && levels->CanShowRate())
      FollowUp(0.6f, [] { Publish(EventId_ShowRate); });
    else
      FollowUp(0.1f, [] { Publish(EventId_StartNextLevel); });
    AdManager::instance().ShowFullAdIfDue();
    if (LevelData* level = GameManager::CurrentLevel()) level->isFirstFinish = false;
  }

 private:
  void OnCloseNext() {
    // Locked before anything else, as the popup stays visible during its fade.
    btnNext->interactable = btnClose->interactable = false;
    GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_win_back);
    Close();
  }

  Ref<AButton> btnNext, btnClose;
};

REGISTER_COMPONENT(PopupLevelComplete);

}  // namespace Tolvan
