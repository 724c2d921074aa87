#pragma once

#include <string>
#include <string_view>

#include "core/events/Payload.h"

namespace Tolvan {

// A request to the popup host.
struct PopupData {
  // The `des` for which the host shows its frame.
  static constexpr char kFramed[] = "Des";

  PopupData(std::string title, std::string viewPath, std::string des, std::string className);

  // Also the title's key in the string table.
  std::string title;
  // The address of the content's template.
  std::string viewPath;
  std::string des;
  // Of the content's component, a PopupItem.
  std::string className;
  Payload data;
  // False hides the host's frame and title.
  bool needBg = true;
};

// For the popup whose class and template are both called `name`: `PopupRequest("PopupSetting", "設置")`.
PopupData PopupRequest(std::string_view name, std::string title, std::string des = PopupData::kFramed);
// Pushes the host, or replaces what it shows.
void OpenPopup(PopupData request);

}  // namespace Tolvan
