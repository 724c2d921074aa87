/*
 * Edits a line of text while the Input service names this field as its typist. A click claims that
 * role; each frame then applies the typed bytes, checks for a press outside and refreshes the
 * label and the placeholder.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Label.h"

namespace Engine {
namespace {

// In UTF-8 the later bytes of a character have the form 10xxxxxx.
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

void DropLastCharacter(std::string& text) {
  while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
  // The loop has removed the later bytes; this removes the one that starts the character.
  if (!text.empty()) text.pop_back();
}

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::Describe(ClassInfo& info) {
  Button::Describe(info);
  info.Field("label", &InputField::label_);
  info.Field("placeholder", &InputField::placeholder_);
  info.Field("limit", &InputField::limit_);
}

// The limit counts characters, not bytes, and cuts from the end.
void InputField::SetText(std::string text) {
  text_ = std::move(text);
  while (!text_.empty() && std::ranges::count_if(text_, StartsCharacter) > limit_) DropLastCharacter(text_);
}

bool InputField::HasKeyboard() const {
  const Input* input = World::Current().FindService<Input>();
  return input && input->typist == this;
}

void InputField::OnPointerClick(const PointerEvent& event) {
  if (interactable) Service<Input>().typist = this;
  Button::OnPointerClick(event);
}

void InputField::OnFrame() {
  if (HasKeyboard()) {
    const Input& input = Service<Input>();
    Edit(input.TypedText());
    if (input.PointerWentDown() && !GetNode().WorldBounds().Contains(input.PointerWorldPosition())) GiveUpKeyboard();
  }
  if (placeholder_) placeholder_->SetActive(text_.empty() && !HasKeyboard());
  if (!label_) return;
  // Typed markup must show as it was written.
  label_->richText = false;
  label_->SetText(HasKeyboard() ? text_ + "|" : text_);
}

void InputField::OnDeactivate() {
  Button::OnDeactivate();
  GiveUpKeyboard();
}

// Works on a copy and applies the limit once at the end, so with "abc" at a limit of 3, typing "d"
// and a backspace in one frame leaves "abc". What follows a line break is dropped.
void InputField::Edit(const std::string& typed) {
  std::string text = text_;
  for (const char byte : typed.substr(0, typed.find('\n'))) {
    if (byte == '\b')
      DropLastCharacter(text);
    else
      text += byte;
  }
  SetText(std::move(text));
  if (typed.find('\n') != std::string::npos) GiveUpKeyboard();
}

void InputField::GiveUpKeyboard() {
  // The check keeps a field that is deactivated from taking the keyboard away from another.
  if (HasKeyboard()) Service<Input>().typist = nullptr;
}

}  // namespace Engine
