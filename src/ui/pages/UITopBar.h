#pragma once

#include <set>

#include "ui/framework/UIBase.h"

namespace Engine {
class Canvas;
}

namespace Tolvan {

class CoinCounter;

// The bar over every page: settings or the way back on the left, the coin balance on the right.
//
// It keeps the balance. EventId_CoinsChange changes it and saves. A reward that EventId_ShowCoinsChange announces ahead
// is stored right then, so that a quit during its animation loses nothing; its EventId_CoinsChange adds nothing more.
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
  void InitView() override;
  void Preload(Callback<> done) override;
  // Straight back to the home page.
  void OnHome();

  PageState pageState = PageState::Home;
  TopRightUpSource topRightUpSource = TopRightUpSource::Normal;

 private:
  void OnSetting();
  void OnClickReturn();
  void OnReturn();
  void OnAddCoins();

  void OnChangeCoin(int amount);
  void OnShowChangeCoin(int amount);
  void OnPlayCoinAni2(const CoinAniData& data);

  void OnShowReturn() { ShowReturn(true); }
  void OnHideReturn() { ShowReturn(false); }
  void OnSetReturnState(PageState state) { pageState = state; }
  void OnTopRightUp(TopRightUpSource source);
  void OnTopRightDown() { OnTopRightUp(TopRightUpSource::Normal); }
  void OnTopLeftUp();
  void OnTopLeftDown();
  void HideUI() { GetNode().SetActive(false); }
  void ShowReturn(bool shown);
  void ResetForHome();

  Ref<Node> btnSetting, btnReturn;
  Ref<Canvas> topLeftCanvas, topRightCanvas;
  Ref<CoinCounter> coinCounter;
  // Rewards in the balance whose EventId_CoinsChange is still to come.
  std::multiset<int> paidAhead;
};

}  // namespace Tolvan
