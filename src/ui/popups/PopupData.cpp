/*
 * Turns a popup's name into the request that the host page shows: `PopupSetting` gives the
 * template `Assets/Adr/Template/UI/PopupSetting.template` and the class `Tolvan.PopupSetting`, and
 * OpenPopup pushes that request as the page's data.
 */
#include "ui/popups/PopupData.h"

#include "ui/framework/UIManager.h"

namespace Tolvan {

PopupData::PopupData(std::string title, std::string viewPath, std::string des, std::string className)
    : title(std::move(title)), viewPath(std::move(viewPath)), des(std::move(des)), className(std::move(className)) {}

PopupData PopupRequest(std::string_view name, std::string title, std::string des) {
  return {std::move(title), fmt::format("Assets/Adr/Template/UI/{}.template", name), std::move(des),
          fmt::format("Tolvan.{}", name)};
}

void OpenPopup(PopupData request) {
  UIManager::instance().PushView(UIConfig::GetId(UIConfig::UIPopup), PageData::Of(std::move(request)));
}

}  // namespace Tolvan
