#pragma once

#include "engine/ui/Button.h"

namespace Engine {

class Label;

// A button that opens a list to pick from. Each child of the list that has a label on or below it is an option; an
// option's child "Check" shows while it is the one picked. Give the list a canvas if later nodes would cover it.
class Dropdown final : public Button {
 public:
  static void Describe(ClassInfo& info);

  // Raised by every pick, also of the option that was picked before.
  Event<int> onValueChanged;

  int Value() const { return value_; }
  // Shows that option as picked and raises nothing.
  void SetValue(int index);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnDeactivate() override;
  void Pick(int index);

  // Template fields: the list, the label that repeats the picked option's text, and the option picked at first.
  Ref<Node> list_;
  Ref<Label> caption_;
  int value_ = 0;

  std::vector<Ref<Node>> options_;
};

}  // namespace Engine
