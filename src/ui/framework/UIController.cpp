/*
 * Builds the table of pages that UIManager looks up by id. Each row names the component class and
 * template to load, the layer and the transition; the popup host and the shop get extra flags
 * before they are registered.
 */
#include "ui/framework/UIController.h"

namespace Tolvan {
namespace {

UIData Row(int id, std::string_view name, PopupType transition, LayerType layer) {
  // "UITopBar" gives the class "Tolvan.UITopBar" and the path
  // "Assets/Adr/Template/UI/UITopBar.template".
  return {id, fmt::format("Tolvan.{}", name), fmt::format("Assets/Adr/Template/UI/{}.template", name), transition,
          layer};
}

}  // namespace

void UIController::Init() {
  UIData popupHost = Row(4, "UIPopupPage", PopupType::MinToMax, LayerType::Panel);
  popupHost.IsDestroy = popupHost.IsDarkRect = true;
  UIData shop = Row(5, "UIShopPage", PopupType::BottomToTop, LayerType::Sole);
  shop.needWaitAni = false;

  // The ids have to agree with UIConfig::GetId, which counts positions in its own list: UIShopPage
  // is fifth there and has id 5 here.
  Register(Row(1, "UITopBar", PopupType::None, LayerType::Panel));
  Register(Row(2, "UIHomePage", PopupType::None, LayerType::Sole));
  Register(Row(3, "UILevelPage", PopupType::RightToLeft, LayerType::Sole));
  Register(std::move(popupHost));
  Register(std::move(shop));
  Register(Row(6, "UIPlayGamePage", PopupType::RightToLeft, LayerType::Sole));
  Register(Row(7, "UICheatPage", PopupType::None, LayerType::Panel));
  Register(Row(8, "UILevelSelectPage", PopupType::RightToLeft, LayerType::Sole));
  Register(Row(9, "UILoadingPage", PopupType::None, LayerType::Loading));
}

void UIController::Register(UIData row) {
  const int id = row.ID;
  if (!uiMap.emplace(id, std::move(row)).second) Log::Error("Error Same ID = {}", id);
}

UIData* UIController::GetUIData(int id) {
  // UIManager and the pages hold on to this pointer. Entries of a std::map do not move when others
  // are added.
  if (const auto row = uiMap.find(id); row != uiMap.end()) return &row->second;
  Log::Error("Error None ID = {}", id);
  return nullptr;
}

}  // namespace Tolvan
