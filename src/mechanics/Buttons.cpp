/*
 * Gives each button found by the search the same handler, which receives the node of the button
 * that was clicked.
 */
#include "mechanics/Buttons.h"

namespace Tolvan {

std::vector<Ref<AButton>> WireButtons(Node& root, const Callback<Node&>& onClick) {
  std::vector<Ref<AButton>> buttons;
  for (AButton* button : root.GetInChildren<AButton>()) {
    button->SetClickCallback(button, [button, onClick] { onClick(button->GetNode()); });
    buttons.emplace_back(button);
  }
  return buttons;
}

}  // namespace Tolvan
