#pragma once

#include "core/AComponent.h"
#include "core/flow/LevelData.h"
#include "core/flow/RightItem.h"
#include "core/flow/WrongItem.h"

namespace Tolvan {

struct WrongOptions {
  // Input is blocked until the cross has played.
  bool block = true;
  // Runs when it has, unless the level was won meanwhile.
  Callback<> then = {};
};

// The base of every level. It sits on the root of the level's template, above the marks "WrongItem" and "RightItem".
//
// A level that has *ended* takes no input and gets no OnUpdate; one that is *won* shows no more wrong moves. Most
// levels become both at once, through Win. The tick and the completion come once per play, however often they are asked
// for.
class BaseGameMode : public AComponent {
 public:
  static void Describe(ClassInfo& info);

  // The play page's call, right after instantiating.
  virtual void InitView(LevelData& levelData);
  // Starts a new play: the level can end, and be won, again.
  virtual void OnResetLevel();
  LevelData* CurLevelData() const { return data.Get(); }
  bool IsWon() const { return isWon; }

  // The level runs the play page's countdown.
  bool needTimeCount = true;

 protected:
  void DestroyView() override;
  virtual void OnGameStart();
  // Reports the level as solved; the popup follows.
  virtual void OnGameComplete();
  virtual void OnGameFail();
  // Blocks input and vibrates, once.
  virtual void OnGameEnd();
  virtual void OnCorrect() {}
  virtual void OnWrong() {}
  virtual void OnShowTips() {}
  virtual void OnShowAnswer() {}
  // An override calls this first.
  void OnFrame() override;
  // Each frame until the level ends.
  virtual void OnUpdate() {}
  virtual void OnInitFinish() { isInitFinsh = true; }

  // --- A wrong move: the cross, where it is or at a place in the world. Nothing happens once the level is won.

  void ShowWrong(WrongOptions options = {});
  void ShowWrongAt(Vec2 world, WrongOptions options = {});
  void ShowWrongAt(const Node& node, WrongOptions options = {}) { ShowWrongAt(node.Position(), std::move(options)); }

  // --- Success.

  // False if it was won already.
  bool MarkWon();
  // MarkWon and OnGameEnd: `if (!Win()) return;`.
  bool Win();
  // Wins and shows the tick; `then` runs when it has played.
  void ShowRight(Callback<> then);
  // The same, and completes the level `extraDelay` seconds after the tick.
  void ShowRightAndComplete(float extraDelay = 0);
  void ShowRightAndCompleteAt(Vec2 world, float extraDelay = 0);
  void ShowRightAndCompleteAt(const Node& node, float extraDelay = 0) {
    ShowRightAndCompleteAt(node.Position(), extraDelay);
  }
  // ShowRightAndComplete as a delayed call.
  void CompleteAfter(float seconds);

  // Switches multi-touch off until the level is won or destroyed.
  void UseSingleTouch();

  // Hides one node and shows another in its place: a face, a pose, a thing before and after. Gives the one shown.
  Node& Swap(std::string_view hide, std::string_view show);

  Ref<LevelData> data;
  Ref<WrongItem> wrongItem;
  Ref<RightItem> rightItem;
  // A second node tree that a level may make; it is destroyed with the level.
  Ref<Node> game3Dobj;
  bool isGameEnd = false;
  bool isInitFinsh = false;

 private:
  void OnDestroy() final;
  void StartPlay();
  void RestoreMultiTouch();

  bool islevelTouch = false;
  bool isWon = false;
  bool tickShown = false;
  bool completed = false;
  bool singleTouch = false;
};

}  // namespace Tolvan
