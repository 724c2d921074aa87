#pragma once

#include <map>
#include <set>
#include <vector>

#include "core/Singleton.h"
#include "ui/framework/UIConfig.h"
#include "ui/framework/UIController.h"
#include "ui/framework/UILayer.h"

namespace Tolvan {

// Makes, shows and closes the pages, and keeps the way back. Input is blocked while a page loads or moves.
//
// A page that is playing its exit closes once, however often it is asked to; the latest request to open it meanwhile
// is carried out when it has gone.
class UIManager : public Singleton<UIManager> {
 public:
  // The page may have been destroyed since; its row stays.
  struct StackEntry {
    Ref<UIBase> page;
    const UIData* row;
  };

  void Init(Node& root);

  // Opens the page and puts it on the stack; `ac` runs once it is attached. One that is attached already only shows
  // the new data.
  void PushView(int id, PageData data = {}, Callback<> ac = {});
  // Opens the page without touching the stack.
  virtual void ShowViewAsync(int id, PageData data = {}, PopupType type = PopupType::None, Callback<> ac = {});
  // Opens the page within the call, with no input block.
  virtual void ShowView(int id, PageData data = {});
  // Goes back one page.
  void PopView(Callback<> ac = {});
  void ClearViewStack() { UIStack.clear(); }

  // None stands for the page's own transition.
  void CloseView(int id, bool ani = false, PopupType type = PopupType::None);
  void CloseAllView(int ignoreId = -1) { uiLayer.CloseLayerAll(ignoreId); }
  void DestroyView(UIBase& page);
  void DestroyView(int id);

  // Instantiates the page's template ahead of its first opening.
  void PreloadView(int id, Callback<> cb = {});
  bool IsShowView(int id) const;
  // Null until the page is made, and once it is destroyed.
  UIBase* FindView(int id) const;

  UILayer uiLayer;
  // The top is last.
  std::vector<StackEntry> UIStack;

 private:
  // Makes the row's page if need be, and runs `show` when it has preloaded.
  void Prepare(UIData& row, Callback<UIBase&> show);
  UIBase* MakePage(UIData& row, Node& node);
  // A hidden instance of the row's template: the preloaded one, or else one loaded on the spot. Null if that fails.
  Node* TakeInstance(const UIData& row);
  // False if the page was attached already, and has only been shown again.
  bool Present(UIBase& page, PopupType type);
  void FinishExit(UIBase& page);
  void Detach(UIBase& page);
  // True if the page is playing its exit; `request` then runs after it.
  bool DeferWhileClosing(int id, Callback<> request);

  Tolvan::UIController UIController;
  std::map<int, Ref<Node>> preloadGO;
  std::map<int, Ref<UIBase>> openMap;
  std::set<int> loadingMap;
  std::map<int, Callback<>> closingMap;
};

}  // namespace Tolvan
