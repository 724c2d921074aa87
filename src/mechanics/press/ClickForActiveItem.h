#pragma once

#include <vector>

#include "core/AComponent.h"
#include "ui/framework/AButton.h"

namespace Tolvan {

// Makes its node's button a switch: each click flips the nodes of `list`, and whether `targetBtn` is interactable.
class ClickForActiveItem final : public AComponent {
 public:
  static void Describe(ClassInfo& info);

  std::vector<Ref<Node>> list;
  Ref<AButton> targetBtn;

  void ClickTrigger();

 private:
  void InitEvent() override;
};

}  // namespace Tolvan
