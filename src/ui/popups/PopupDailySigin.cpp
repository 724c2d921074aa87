/*
 * Runs the seven-day calendar on the saved sign-in record. A tap on the button or on today's cell
 * leads to OnSigin, which blocks the screen, starts the coin animation and saves the next day. The
 * animation is a chain of delayed steps: PlayCoinAni credits the reward, PlayCoinAni2 settles it
 * with the top bar, and HideCoinAni lowers the balance and unblocks the screen.
 */
#include "bridge/analytics/GameTrackEvent.h"
#include "core/Utils.h"
#include "core/audio/AudioConfig.h"
#include "core/save/DataSaveManager.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Label.h"
#include "ui/framework/AButton.h"
#include "ui/pages/UITopBar.h"
#include "ui/popups/DailySiginItem.h"
#include "ui/popups/UIPopupPage.h"

namespace Tolvan {

// The seven-day calendar: one reward a day, in order.
class PopupDailySigin final : public PopupItem {
 public:
  void InitView(const PopupData& data) override {
    PopupItem::InitView(data);
    saveData = Saved<DailySiginSaveData>();
    timeLabel = Require<Label>("BtnWait/Sprite2/TimeLabel");
    btnSigin = Wire("BtnSigin", {this, &PopupDailySigin::OnSigin}).GetNode();
    btnWait = Wire("BtnWait", {this, &PopupDailySigin::Close}).GetNode();

    for (DailySiginItem* cell : GetNode().GetInChildren<DailySiginItem>()) siginItemList.emplace_back(cell);
    // Cells are matched to days by their order in the tree. With fewer than seven, `at` throws.
    for (int day = 1; day <= kDays; ++day) siginItemList.at(day - 1)->InitView({day});

    btnSigin->SetActive(CanCollect());
    // After the seventh reward the saved day is 8, so neither button is shown.
    btnWait->SetActive(saveData->siginState && saveData->day <= kDays);
    page->canCloseByBg = !CanCollect();
    Subscribe(EventId_PlayDailyCoinAnimation, &PopupDailySigin::PlayCoinAni);
    Subscribe(EventId_DailySigin, &PopupDailySigin::OnSigin);
    GameTrackEvent::TrackEvent(GameTrackEventConfig::daily_open);
  }

  void Close() override {
    page->OnCloseAni({this, [this] { PopupItem::Close(); }});
  }

  void OnClose() override {
    PopupItem::OnClose();
    GameTrackEvent::TrackEvent(GameTrackEventConfig::daily_close);
    // Lowers the balance here too, in case the popup closes before HideCoinAni has done so.
    Publish(EventId_TopRightSortDown);
  }

 private:
  static constexpr int kDays = 7;

  bool CanCollect() const { return !saveData->siginState && saveData->day >= 1 && saveData->day <= kDays; }

  void OnFrame() override {
    using namespace std::chrono;
    // The button is null until InitView has run, and the countdown has no use while it is hidden.
    if (!btnWait || !btnWait->IsActiveInTree()) return;
    const LocalTime now = Service<Clock>().Now();
    // Today's midnight plus one day, minus now, in local time and rounded down: at 22:30:00 this
    // gives 5400 seconds.
    const auto untilTomorrow = floor<seconds>(floor<days>(now) + days(1) - now);
    timeLabel->SetText(Utils::SecondToHour(static_cast<int>(untilTomorrow.count())));
  }

  void OnSigin() {
    // Both the button and the cell lead here. After the first tap `siginState` is set, so a second
    // one collects nothing.
    if (!CanCollect()) return;
    GameTrackEvent::TrackEvent(GameTrackEventConfig::daily_btn_collect, {{"daily", std::to_string(saveData->day)}});
    Publish(EventId_ScreenBlock);
    // The cell must be picked before the day goes up: day 3 is at index 2.
    Publish(EventId_PlayDailyCoinAnimation, siginItemList[saveData->day - 1]);
    saveData->siginState = 1;
    ++saveData->day;
    saveData->siginTime = Utils::GetSystemDay();
    saveData->SaveData();

    Tweens::Scale(btnSigin, 0.f, 0.3f).Ease(Ease::InBack).OnComplete({this, &PopupDailySigin::ShowWaitButton});
    page->canCloseByBg = true;
    Publish(EventId_PlayAudio, AudioConfig::DailyCoins);
  }

  void ShowWaitButton() {
    btnSigin->SetActive(false);
    btnWait->SetActive(true);
    PopIn(btnWait->Require<AButton>(), 0);
  }

  void PlayCoinAni(DailySiginItem& cell) {
    // Kept for PlayCoinAni2, which runs from a timer and gets no argument.
    curDailyItem = cell;
    cell.PlayCoinAni1();
    CallLater(&PopupDailySigin::PlayCoinAni2, 0.7f);
    cell.RefreshView();
    // The bar stores this reward at once and expects an EventId_CoinsChange of the same amount,
    // which PlayCoinAni2 sends 0.7 seconds later.
    Publish(EventId_ShowCoinsChange, cell.Reward());
    Publish(EventId_TopRightSortUp, UITopBar::TopRightUpSource::Daily);
  }

  void PlayCoinAni2() {
    Publish(EventId_CoinsChange, curDailyItem->Reward());
    CallLater(&PopupDailySigin::HideCoinAni, 1.5f);
  }

  void HideCoinAni() {
    Publish(EventId_TopRightSortDown);
    // Ends the block set in OnSigin, 0.7 + 1.5 = 2.2 seconds after the animation began.
    Publish(EventId_ScreenUnblock);
  }

  Ref<Label> timeLabel;
  Ref<Node> btnSigin, btnWait;
  std::vector<Ref<DailySiginItem>> siginItemList;
  Ref<DailySiginSaveData> saveData;
  Ref<DailySiginItem> curDailyItem;
};

REGISTER_COMPONENT(PopupDailySigin);

}  // namespace Tolvan
