/*
 * Shows one calendar day as done, collectable or neither, worked out from the saved day and
 * today's sign-in flag. A tap just publishes EventId_DailySigin; the popup that owns the calendar
 * does the collecting and starts the coin animation here.
 */
#include "ui/popups/DailySiginItem.h"

#include "core/config/ConfigData.h"
#include "core/events/PubSubManager.h"
#include "core/localisation/LabelLocalize.h"
#include "core/save/DataSaveManager.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/animation/TweenAnimation.h"
#include "ui/framework/AButton.h"
#include "ui/items/CoinAniItem.h"

namespace Tolvan {
namespace {

constexpr std::string_view kCoins = "CoinAniItem2";

}  // namespace

REGISTER_COMPONENT(DailySiginItem);

void DailySiginItem::InitView(DailySiginData data) {
  // Stored first, because RefreshView and Reward read the day from it.
  siginData = data;
  Require(kCoins).SetActive(false);
  RefreshView();
  Require<AButton>().SetClickCallback(this, [] { Publish(EventId_DailySigin); });
}

void DailySiginItem::RefreshView() {
  const auto& saveData = Saved<DailySiginSaveData>();
  // With day 3 saved and not yet signed in, day 2 is complete, day 3 can be tapped and day 4 is
  // neither. Once day 4 is saved with the flag set, day 3 is complete and day 4 stays locked.
  const bool collectable = siginData.day == saveData.day && !saveData.siginState;
  Require("Complete").SetActive(siginData.day < saveData.day);
  Require<AButton>().interactable = collectable;

  Node& currentDayObj = Require("CurrentDay");
  currentDayObj.SetActive(collectable);
  for (auto* pulse : currentDayObj.GetInChildren<TweenAnimation>()) collectable ? pulse->Play() : pulse->Pause();

  Require<Label>("CoinLabel").SetText(fmt::format("+{}", Reward()));
  // The translated pattern is known only at run time, hence fmt::runtime; it is given the day as
  // argument 0.
  Require<Label>("DayLabel").SetText(fmt::format(fmt::runtime(LabelLocalize::Translate("Day {0}")), siginData.day));
}

int DailySiginItem::Reward() const {
  const auto* row = ConfigData::FindRow<Game_DailySiginCfg>(siginData.day);
  return row ? row->rewardCount : 0;
}

void DailySiginItem::PlayCoinAni1() {
  Require(kCoins).SetActive(true);
  Require<ClipAnimation>(kCoins).Play();
}

void DailySiginItem::PlayCoinAni2(Vec2 target) { Require<CoinAniItem>(kCoins).StartAni(target); }

}  // namespace Tolvan
