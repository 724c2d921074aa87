/*
 * Opens, stacks and closes pages by id. An open request stores its data in the page's row, finds
 * or makes the page, lets it preload and then puts it on its layer, with the screen blocked during
 * loads and transitions. openMap holds the pages made so far, loadingMap the ids whose template is
 * on its way, and closingMap those in an exit animation, each with the request to run afterwards.
 * UIStack records pushed pages for PopView.
 */
#include "ui/framework/UIManager.h"

#include "core/assets/AdrResManager.h"
#include "core/timers/TimerManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Template.h"
#include "ui/framework/UIPopup.h"

namespace Tolvan {
namespace {

void Block() { Publish(EventId_ScreenBlock); }
void Unblock() { Publish(EventId_ScreenUnblock); }

// RightToLeft turns into LeftToRight and BottomToTop into TopToBottom; other kinds come back
// unchanged.
PopupType Reversed(PopupType type) {
  if (type == PopupType::RightToLeft) return PopupType::LeftToRight;
  if (type == PopupType::BottomToTop) return PopupType::TopToBottom;
  return type;
}

const char* KindName(PopupType type) {
  constexpr std::array kNames{"None",        "MinToMax",    "MaxToMin",   "LeftToRight",
                              "RightToLeft", "TopToBottom", "BottomToTop"};
  return kNames.at(static_cast<size_t>(type));
}

// A page whose own code fails must not keep the screen blocked.
template <class Step>
bool UnblockOnFailure(Step step) {
  bool done = false;
  Guarded([&] {
    step();
    done = true;
  });
  if (!done) Unblock();
  return done;
}

}  // namespace

void UIManager::Init(Node& root) {
  uiLayer.InitLayer(root);
  UIController.Init();
  TimerManager::instance();
  PubSubManager::instance();
}

void UIManager::PushView(int id, PageData data, Callback<> ac) {
  UIData* row = UIController.GetUIData(id);
  if (!row || DeferWhileClosing(id, {this, [=, this] { PushView(id, data, ac); }})) return;
  // Pushing the page already on top with the very same data object, or with none both times, does
  // nothing.
  if (!UIStack.empty() && UIStack.back().row == row && row->Data == data) return;
  // Stored before the loading check: a request for a page that is still loading replaces the data
  // it will find, but its own `ac` is not kept.
  row->Data = std::move(data);
  if (loadingMap.contains(id)) return;

  Prepare(*row, {this, [this, row, ac](UIBase& page) {
                   // False means the page was on a layer already; it got its new data, but no
                   // second stack entry.
                   if (!Present(page, row->PopupType)) return;
                   UIStack.push_back({page, row});
                   ac();
                 }});
}

void UIManager::ShowViewAsync(int id, PageData data, PopupType type, Callback<> ac) {
  UIData* row = UIController.GetUIData(id);
  if (!row || DeferWhileClosing(id, {this, [=, this] { ShowViewAsync(id, data, type, ac); }})) return;
  row->Data = std::move(data);
  if (loadingMap.contains(id)) return;

  // Prepare blocks only for a page it has to make, so one that exists is covered here.
  if (FindView(id)) Block();
  Prepare(*row, {this, [this, type, ac](UIBase& page) {
                   // No page entered, so no switch will come to unblock the screen.
                   if (!Present(page, type)) Unblock();
                   ac();
                 }});
}

void UIManager::ShowView(int id, PageData data) {
  UIData* row = UIController.GetUIData(id);
  if (!row || DeferWhileClosing(id, {this, [=, this] { ShowView(id, data); }})) return;
  row->Data = std::move(data);
  if (loadingMap.contains(id)) return;

  UIBase* page = FindView(id);
  // Takes a preloaded instance or loads the template on the spot, unlike Prepare, which waits for
  // it.
  if (Node* node = page ? nullptr : TakeInstance(*row)) page = MakePage(*row, *node);
  if (!page) return;
  page->Preload({page, [this, page] {
                   Log::Debug("open = {}", page->UiData->ClassName);
                   if (page == uiLayer.LeavingPage()) uiLayer.FinishSwitch();
                   if (!page->IsAttached()) {
                     uiLayer.AddLayer(*page);
                     UIPopup::AddPopup(*page);
                   }
                   page->AddLayer();
                 }});
}

void UIManager::Prepare(UIData& row, Callback<UIBase&> show) {
  const auto preload = [show](UIBase& page) {
    UnblockOnFailure([&] { page.Preload({&page, [show, &page] { show(page); }}); });
  };
  if (UIBase* page = FindView(row.ID)) return preload(*page);

  Block();
  const auto make = [this, &row, preload](Node& node) {
    // Cleared before the page runs any code, so that requests from there are not mistaken for ones
    // during loading.
    loadingMap.erase(row.ID);
    if (UIBase* page = MakePage(row, node)) preload(*page);
  };
  if (preloadGO.contains(row.ID)) return make(*TakeInstance(row));

  // Without clearing the mark, later requests for this page would stop at the loading check.
  const auto giveUp = [this, &row] {
    loadingMap.erase(row.ID);
    Unblock();
  };
  // Marked before the load starts; if it finished at once, a mark set afterwards would stay for
  // good.
  loadingMap.insert(row.ID);
  AdrResManager::LoadAssetAsync<Template>(
      row.TemplatePath, {this, [make](std::shared_ptr<Template> source) { make(source->InstantiateHidden()); }},
      {this, giveUp});
}

UIBase* UIManager::MakePage(UIData& row, Node& node) {
  UIBase* page = nullptr;
  const bool made = UnblockOnFailure([&] {
    // A template that binds its buttons to the page's operations brings the component along.
    page = node.Get<UIBase>();
    if (!page) page = dynamic_cast<UIBase*>(&node.Add(row.ClassName));
    if (!page) throw Error("{} is no page", row.ClassName);
  });
  if (!made) {
    node.Destroy();
    return nullptr;
  }
  page->UiData = &row;
  // Entered before the node is activated, so the creation hooks run on a page that FindView knows
  // and that has its row.
  openMap[row.ID] = page;
  // Just long enough for the creation hooks: a page that is on no layer must not be drawn.
  node.SetActive(true);
  node.SetActive(false);
  return page;
}

Node* UIManager::TakeInstance(const UIData& row) {
  // Taken out of the map, so one instance cannot serve two pages.
  if (const auto preloaded = preloadGO.extract(row.ID)) return &*preloaded.mapped();
  const auto source = Assets::Load<Template>(row.TemplatePath);
  return source ? &source->InstantiateHidden() : nullptr;
}

bool UIManager::Present(UIBase& page, PopupType type) {
  Log::Debug("open = {}", page.UiData->ClassName);
  // Otherwise a page that is still sliding out would count as shown, and be closed a moment later.
  if (&page == uiLayer.LeavingPage()) uiLayer.FinishSwitch();

  const bool entering = !page.IsAttached();
  if (entering) {
    // Ends an earlier switch before the Block below, since its completion unblocks the screen and
    // would lift the new block.
    if (page.UiData->LayerType == LayerType::Sole) uiLayer.FinishSwitch();
    Block();
    uiLayer.AddLayerAsync(page, type, {this, Unblock});
  }
  // Also runs for a page that was already attached, which is how it picks up new data.
  UnblockOnFailure([&] { page.AddLayer(); });
  // The page's own InitView may have closed or destroyed it, and then it gets no entrance.
  if (entering && page.IsAlive() && !closingMap.contains(page.UiData->ID)) UIPopup::AddPopup(page, type);
  return entering;
}

void UIManager::PopView(Callback<> ac) {
  if (UIStack.empty()) return;
  const StackEntry popped = UIStack.back();
  UIStack.pop_back();
  while (!UIStack.empty() && !UIStack.back().page) UIStack.pop_back();
  if (UIStack.empty()) return;

  const UIData& beneath = *UIStack.back().row;
  if (popped.page) popped.page->OnBack();
  // A panel closes itself, and never took the place of the page beneath.
  if (popped.row->LayerType == LayerType::Panel) return;

  // The page beneath comes in against its usual direction: going back to UILevelPage, a
  // RightToLeft page, uses LeftToRight.
  const PopupType type = Reversed(beneath.PopupType);
  Log::Debug("popupType=>{} ui=>{}", KindName(type), beneath.ClassName);
  // Shown rather than pushed, because its entry is still on the stack.
  ShowViewAsync(beneath.ID, popped.page ? popped.page->GetBackData() : PageData(), type, std::move(ac));
}

void UIManager::CloseView(int id, bool ani, PopupType type) {
  UIBase* page = FindView(id);
  if (!page) return;
  if (closingMap.contains(id)) {
    // A second close without animation cuts the running exit short; an animated one changes
    // nothing.
    if (!ani) FinishExit(*page);
    return;
  }
  if (!ani) return Detach(*page);

  // The entry marks the exit as under way. Its value stays null unless an open request arrives
  // meanwhile.
  closingMap.emplace(id, nullptr);
  Block();
  UIPopup::RemovePopup(*page, type == PopupType::None ? page->UiData->PopupType : type,
                       {page, [this, page] { FinishExit(*page); }});
}

void UIManager::FinishExit(UIBase& page) {
  // The end of the animation, an immediate close and DestroyView can all lead here; taking the
  // entry out lets just the first go on.
  const auto exit = closingMap.extract(page.UiData->ID);
  if (!exit) return;
  Tweens::Kill(page.GetNode());
  Detach(page);
  Unblock();
  // Last, because the request may block the screen again, and with the entry gone it is not
  // deferred a second time.
  exit.mapped()();
}

bool UIManager::DeferWhileClosing(int id, Callback<> request) {
  const auto exit = closingMap.find(id);
  if (exit == closingMap.end()) return false;
  // Only the latest request made during an exit survives.
  exit->second = std::move(request);
  return true;
}

void UIManager::Detach(UIBase& page) {
  uiLayer.RemoveLayer(page);
  // After RemoveLayer, so RemoveView finds the page already off its layer.
  page.RmoveLayer();
  if (page.UiData->IsDestroy) DestroyView(page);
}

void UIManager::DestroyView(UIBase& page) {
  if (&page == uiLayer.LeavingPage()) uiLayer.FinishSwitch();
  FinishExit(page);
  // Finishing the switch or the exit detaches the page, and with IsDestroy set that has destroyed
  // it already.
  if (!page.IsAlive()) return;
  // A page that Detach took off its layer does not get RemoveView twice.
  if (page.IsAttached()) {
    uiLayer.RemoveLayer(page);
    page.RmoveLayer();
  }
  openMap.erase(page.UiData->ID);
  page.GetNode().Destroy();
}

void UIManager::DestroyView(int id) {
  if (UIBase* page = FindView(id)) DestroyView(*page);
}

void UIManager::PreloadView(int id, Callback<> cb) {
  const UIData* row = FindView(id) ? nullptr : UIController.GetUIData(id);
  Node* node = row ? TakeInstance(*row) : nullptr;
  if (!node) return;
  // TakeInstance hands back an instance preloaded earlier, so preloading twice puts the same node
  // back instead of making another.
  preloadGO[id] = node;
  cb();
}

bool UIManager::IsShowView(int id) const {
  const UIBase* page = FindView(id);
  // A page counts as shown until its exit is over, since RemoveLayer is what deactivates the node.
  return page && page->GetNode().IsActive();
}

UIBase* UIManager::FindView(int id) const {
  const auto open = openMap.find(id);
  return open == openMap.end() ? nullptr : open->second.Get();
}

}  // namespace Tolvan
