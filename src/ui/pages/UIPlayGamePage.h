#pragma once

#include <vector>

#include "core/timers/FrameClock.h"
#include "ui/framework/UIBase.h"

namespace Engine {
class Image;
class Label;
class SkeletonView;
class Template;
}  // namespace Engine

namespace Tolvan {

class BaseGameMode;
class LevelData;

// Hosts the level that is its data, with the question, the countdown and the buttons for help.
class UIPlayGamePage final : public UIBase {
 public:
  static constexpr int kSkipPrice = 20;

  static void Describe(ClassInfo& info);

  void InitEvent() override;
  void Preload(Callback<> done) override;
  // Replaces the level with a fresh instance.
  void InitView() override;
  void RemoveView() override;
  void Close() override;
  void OnBack() override { isGameReady = false; }
  PageData GetBackData() override { return PageData::Of(2); }

  // Puts an instance of `source` in the present level's place and starts it; with `ani` it slides in.
  void PlaceLevel(const Template& source, LevelData& level, bool ani);
  // The level's root and its class; null while there is none.
  Node* LevelNode() const { return levelNode.Get(); }
  BaseGameMode* GameMode() const;
  // The level is in place.
  bool IsGameReady() const { return isGameReady; }
  float TimeLeft() const { return timeCount - timeSpent.Seconds(); }

  // --- For the template's buttons.
  // For coins, or for an ad if they do not suffice.
  void OnSkip();
  void OnShowSkip();
  void OnResetGameNoHp();
  // Takes one hp, and refills the icons.
  void PlayAni();
  void PlayHpToMaxAni();

 private:
  void OnFrame() override;

  void HideUI() { bottomObj->SetActive(false); }
  void OnResetGame() { InitView(); }
  void LoadNewLevel(LevelData& level);
  void OnLoadLevel(bool ani);
  void ShowCaptions(const LevelData& level);
  void FinishLoad();
  void ReturnInput();
  void DestroyLevel();
  bool IsWon() const;
  // Neither closed nor sliding out.
  bool IsOpen() const;

  void CountDown();
  void StartTimeCount() { canTimeCount = true; }
  void PauseTimeCount() { canTimeCount = false; }
  void TimeAdd(int seconds) { timeCount += static_cast<float>(seconds); }
  void OnTimeNotEnough(bool ranOut);
  void PlayHpCostAnimation();
  void OnShowTips();
  void OnShowTipsNoCost();
  void ShowAnswer();
  Routine PalyHpMaxAni();

  Ref<Node> gameContainer, bottomObj, timeObj, skipPrice, skipAd;
  Ref<Label> rankLabel, levelLabel, timeText;
  // One for each hp, if the template shows them at all.
  std::vector<Ref<Image>> hpImgList;
  std::vector<Ref<SkeletonView>> skeletonViews;

  Ref<Node> levelNode;
  // Counts the shows, so that a load which a later one has overtaken places nothing.
  int showCount = 0;
  bool isGameReady = false;
  bool isCompleted = false;
  // The next show slides the old level out and the new one in.
  bool isNext = false;

  bool needTime = false;
  bool canTimeCount = false;
  // The countdown's length in seconds, time added included, and how long it has run.
  float timeCount = 0;
  FrameClock timeSpent;
  float timeTotal = 0;
};

}  // namespace Tolvan
