#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace Engine {

class Label;

// One line of typed text. A tap gives it the keyboard; enter or a press elsewhere takes it away.
class InputField final : public Button {
 public:
  static void Describe(ClassInfo& info);

  InputField() { transition = Transition::None; }

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  bool HasKeyboard() const;

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnFrame() override;
  void OnDeactivate() override;
  void Edit(const std::string& typed);
  void GiveUpKeyboard();

  // Template fields: the label that shows the text, what shows while there is none, and the most characters.
  Ref<Label> label_;
  Ref<Node> placeholder_;
  int limit_ = 64;

  std::string text_;
};

}  // namespace Engine
