/*
 * Holds pages on four stacked nodes and swaps them there. On the sole layer a new page goes on at
 * once while the old one may still slide out; leavingPage, enteringPage and afterSwitch describe
 * that one switch until FinishSwitch ends it. Closing goes through the page's Close, and UIManager
 * calls back into RemoveLayer to take it off its node. Attaching and removing both place the dark
 * overlay anew.
 */
#include "ui/framework/UILayer.h"

#include <ranges>
#include <utility>

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIPopup.h"

namespace Tolvan {
namespace {

constexpr int kNoPage = -1;
// More than the screen's height.
constexpr float kSinkDistance = 1500;

// Where the page that is being replaced slides to; zero if it just vanishes.
Vec2 ExitPlace(const UIData& leaving, const UIData& entering, PopupType transition) {
  // With the shop entering over the home page, this gives zero and the home page goes at once.
  // When the home page later replaces the shop, the shop's own needWaitAni is false and its
  // BottomToTop sends it to (0, -1500).
  if (!entering.needWaitAni) return Vec2(0);
  if (leaving.needWaitAni) return UIPopup::DirectionOf(transition) * UIPopup::kSlideDistance;
  if (leaving.PopupType == PopupType::BottomToTop) return {0, -kSinkDistance};
  return UIPopup::DirectionOf(leaving.PopupType) * Vec2(1, -1) * UIPopup::kSlideDistance;
}

}  // namespace

void UILayer::InitLayer(Node& root) {
  sceneLayer = GetGO("scene", root);
  soleLayer = GetGO("sole", root);
  panelLayer = GetGO("panel", root);
  loadingLayer = GetGO("loading", root);
  soleBlack = AddBlack(soleLayer, "soleBlack");
  panelBlack = AddBlack(panelLayer, "panelBlack");
}

Node& UILayer::GetGO(std::string name, Node& parent) {
  Node& node = Node::Create(std::move(name), &parent);
  node.Stretch();
  node.layer = "UI";
  return node;
}

Node& UILayer::AddBlack(Node& rt, std::string name) {
  Node& node = GetGO(std::move(name), rt);
  node.Add<Image>().color = {0, 0, 0, 0.8f};
  node.SetActive(false);
  return node;
}

void UILayer::AddLayer(UIBase& page) {
  // Runs before Attach, or the new page would be closed along with the old ones.
  if (page.UiData->LayerType == LayerType::Sole) CloseLayer(LayerType::Sole, kNoPage);
  Attach(page);
}

void UILayer::AddLayerAsync(UIBase& page, PopupType type, Callback<> ac) {
  const bool sole = page.UiData->LayerType == LayerType::Sole;
  // Picks the leaving page before the new one is attached; on an empty layer the new page would
  // otherwise be taken for the old one.
  if (sole) CloseLayerAsync(page, LayerType::Sole, type, kNoPage, ac);
  Attach(page);
  if (!sole) ac();
  // A page that leaves the way it came uncovers the new one, so it has to lie on top.
  if (sole && leavingPage && !leavingPage->UiData->needWaitAni) leavingPage->GetNode().SetAsLastSibling();
}

void UILayer::Attach(UIBase& page) {
  const LayerType layer = page.UiData->LayerType;
  // A scene page clears all four layers, itself not yet being on one.
  if (layer == LayerType::Scene) CloseLayerAll(kNoPage);
  Node& node = page.GetNode();
  // The node may come back from an exit that moved or scaled it, so its animation is stopped and
  // its place and size are reset.
  Tweens::Kill(node);
  node.SetParent(&LayerNode(layer), false);
  node.SetLocalPosition(Vec2(0));
  node.scale = Vec2(1);
  node.SetActive(true);
  FlushDarkLayer(layer);
}

void UILayer::CloseLayerAsync(UIBase& curUi, LayerType type, PopupType popupType, int ignoreId, Callback<> ac) {
  // There is room for one switch only. Ending the earlier one closes its page, so the list below
  // must be read afterwards.
  FinishSwitch();
  const auto pages = PagesOn(type);
  if (pages.empty() || pages.front()->UiData->ID == ignoreId) return ac();

  UIBase& leaving = pages.front();
  const Vec2 exit = ExitPlace(*leaving.UiData, *curUi.UiData, popupType);
  if (exit == Vec2(0)) {
    // No slide: the old page closes now, and `ac` need not wait.
    leaving.Close();
    return ac();
  }
  leavingPage = leaving;
  enteringPage = curUi;
  afterSwitch = std::move(ac);
  Tweens::LocalMove(leaving.GetNode(), exit, UIPopup::kSlideSeconds)
      .Ease(Ease::OutSine)
      .OnComplete({this, &UILayer::FinishSwitch});
}

void UILayer::FinishSwitch() {
  if (const auto entering = std::exchange(enteringPage, nullptr)) Tweens::Kill(entering->GetNode(), true);
  // The field is emptied before the page closes, so code run by Close sees no leaving page and
  // cannot finish the same switch twice.
  if (const auto leaving = std::exchange(leavingPage, nullptr)) {
    Log::Debug("UI=>{}", leaving->GetNode().name);
    Tweens::Kill(leaving->GetNode());
    // A page that fails while closing must not keep afterSwitch from running, since that is what
    // unblocks the screen.
    Guarded([&] { leaving->Close(); });
  }
  std::exchange(afterSwitch, nullptr)();
}

void UILayer::CloseLayer(LayerType type, int ignoreId) {
  if (type == LayerType::Sole) FinishSwitch();
  // Closing detaches pages, so this works on a list taken beforehand, topmost first. A page that
  // another one's closing destroyed shows up as null.
  const auto pages = PagesOn(type);
  for (const Ref<UIBase>& page : pages | std::views::reverse)
    if (page && page->UiData->ID != ignoreId) page->Close();
}

void UILayer::CloseLayerAll(int ignoreId) {
  for (LayerType type : {LayerType::Scene, LayerType::Sole, LayerType::Panel, LayerType::Loading})
    CloseLayer(type, ignoreId);
}

void UILayer::RemoveLayer(UIBase& page) {
  // Makes a second removal harmless.
  if (!page.IsAlive() || !page.IsAttached()) return;
  page.GetNode().SetActive(false);
  page.GetNode().SetParent(nullptr, false);
  FlushDarkLayer(page.UiData->LayerType);
}

void UILayer::FlushDarkLayer(LayerType type) {
  const bool sole = type == LayerType::Sole;
  // There are just two overlays, so a change on the scene or loading layer re-evaluates the panel
  // layer's.
  Node& overlay = sole ? soleBlack : panelBlack;
  const Node* topmost = nullptr;
  for (const Ref<UIBase>& page : PagesOn(sole ? LayerType::Sole : LayerType::Panel))
    if (page->UiData->IsDarkRect) topmost = &page->GetNode();

  overlay.SetActive(topmost != nullptr);
  if (!topmost) return;
  // Moved to the end first, so that it no longer counts in the page's index. With the overlay at 0
  // and pages at 1 and 2, the upper page drops to 1; the overlay goes in there and the page is
  // back at 2.
  overlay.SetAsLastSibling();
  overlay.SetSiblingIndex(topmost->SiblingIndex());
}

Node& UILayer::LayerNode(LayerType type) const {
  switch (type) {
    case LayerType::Scene:
      return sceneLayer;
    case LayerType::Sole:
      return soleLayer;
    case LayerType::Panel:
      return panelLayer;
    default:
      return loadingLayer;
  }
}

std::vector<Ref<UIBase>> UILayer::PagesOn(LayerType type) const {
  std::vector<Ref<UIBase>> pages;
  // The overlay is a child of the layer too, but has no UIBase and is passed over.
  for (const Node* child : LayerNode(type).Children())
    if (UIBase* page = child->Get<UIBase>()) pages.emplace_back(page);
  return pages;
}

}  // namespace Tolvan
