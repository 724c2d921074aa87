/*
 * Opens the popup first, whatever the top bar says, and uses the bar's page state only to choose
 * the tracking event.
 */
#include "ui/pages/BonusBox.h"

#include "bridge/analytics/GameTrackEvent.h"
#include "core/save/DataSaveManager.h"
#include "ui/pages/UITopBar.h"
#include "ui/popups/PopupData.h"

namespace Tolvan {

void OpenBonusBox() {
  OpenPopup(PopupRequest("PopupOpenBox", "Bonus!"));
  const UITopBar* bar = UITopBar::Instance();
  // Without a bar the popup still opens, but nothing is tracked; other page states end the same
  // way.
  if (!bar) return;
  const TrackProperties bonus{{"bonus", std::to_string(Saved<LevelSaveData>().boxCount)}};
  if (bar->pageState == UITopBar::PageState::PackSelect)
    GameTrackEvent::TrackEvent(GameTrackEventConfig::theme_btn_bonus, bonus);
  if (bar->pageState == UITopBar::PageState::LevelSelect)
    GameTrackEvent::TrackEvent(GameTrackEventConfig::select_btn_bonus, bonus);
}

}  // namespace Tolvan
