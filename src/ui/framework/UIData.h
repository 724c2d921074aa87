#pragma once

#include <string>

#include "ui/framework/PageData.h"

namespace Tolvan {

// Each is drawn over the ones before it. The sole layer shows one page at a time.
enum class LayerType { Scene, Sole, Panel, Loading };

// How a page comes and goes.
enum class PopupType { None, MinToMax, MaxToMin, LeftToRight, RightToLeft, TopToBottom, BottomToTop };

// A row of the page table, shared by the page manager and the page.
struct UIData {
  int ID = 0;
  std::string ClassName;
  std::string TemplatePath;
  Tolvan::PopupType PopupType = Tolvan::PopupType::None;
  Tolvan::LayerType LayerType = Tolvan::LayerType::Sole;
  // Closing destroys the page; all others are only detached.
  bool IsDestroy = false;
  // The layer's overlay lies right below the page.
  bool IsDarkRect = false;
  bool IsSync = false;
  // False for a page that replaces the previous one at once, and later leaves the way it came.
  bool needWaitAni = true;
  // Of the latest open request.
  PageData Data = {};
};

}  // namespace Tolvan
