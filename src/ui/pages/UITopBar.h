#pragma once

#include <deque>

#include "ui/framework/UIBase.h"

namespace Engine {
class Canvas;
class Label;
}  // namespace Engine

namespace Tolvan {

class AButton;

// The bar over every page: settings or the way back on the left, the coin balance on the right. It keeps the balance,
// which changes only through EventId_CoinsChange.
class UITopBar : public UIBase {
 public:
  enum class PageState { Home, PackSelect, LevelSelect, PlayGame, Shop, LevelFail };
  // The popup that has raised the balance above itself.
  enum class TopRightUpSource { Normal, LevelFailed, OpenBox, Daily };
  struct CoinAniData {
    // Where the coins fly from.
    Ref<Node> orgTrans;
    int count = 0;
  };

  static void Describe(ClassInfo& info);
  // Null until the bar is made.
  static UITopBar* Instance();

  void InitEvent() override;
  void Preload(Callback<> done) override;

  PageState pageState = PageState::Home;
  TopRightUpSource topRightUpSource = TopRightUpSource::Normal;
};

}  // namespace Tolvan
