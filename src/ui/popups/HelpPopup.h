#pragma once

#include "ui/popups/PausingPopup.h"

namespace Tolvan {

// The base of the tip and answer popups. They only ask for a text; the play page answers with the popup that shows it.
class HelpPopup : public PausingPopup {
 protected:
  enum class Help { Tip, Answer };

  // For the current level.
  static bool IsBought(Help help);
  static void Show(Help help);
  // With a rewarded ad; then it is shown.
  void Buy(Help help);

  void WireClose(std::string_view path);
};

}  // namespace Tolvan
