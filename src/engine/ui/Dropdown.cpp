/*
 * Turns the list's labelled children into option buttons once, at creation, then opens and closes
 * the list by activating its node. Picks and calls from code both go through SetValue, which moves
 * the check mark and the caption; only a pick raises the event.
 */
#include "engine/ui/Dropdown.h"

#include "engine/base/Space.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Engine {

REGISTER_COMPONENT(Dropdown);

void Dropdown::Describe(ClassInfo& info) {
  Button::Describe(info);
  info.Field("list", &Dropdown::list_);
  info.Field("caption", &Dropdown::caption_);
  info.Field("value", &Dropdown::value_);
}

void Dropdown::OnCreate() {
  for (Node* option : list_->Children()) {
    if (option->GetInChildren<Label>().empty()) continue;
    // The count before the option is added is its index, so children without a label leave no
    // gaps.
    option->GetOrAdd<Button>().onClick.Add(this, [this, index = static_cast<int>(options_.size())] { Pick(index); });
    options_.emplace_back(option);
  }

  // Just under the list and reaching past every edge of the screen, so that a tap elsewhere only closes the list.
  Node& blocker = Node::Create("Blocker", list_.Get());
  blocker.SetSiblingIndex(0);
  blocker.SetSize(4.f * kCanvasSize);
  blocker.Add<Image>().color.a = 0;
  blocker.Add<Button>().onClick.Add(this, [this] { list_->SetActive(false); });

  list_->SetActive(false);
  SetValue(value_);
}

void Dropdown::OnDeactivate() {
  Button::OnDeactivate();
  if (list_) list_->SetActive(false);
}

// An index outside the options hides every check and leaves the caption as it was.
void Dropdown::SetValue(int index) {
  value_ = index;
  for (int i = 0; i < std::ssize(options_); ++i) {
    if (Node* check = options_[i]->Find("Check")) check->SetActive(i == index);
    if (i == index && caption_) caption_->SetText(options_[i]->GetInChildren<Label>().front()->Text());
  }
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
  if (interactable) list_->SetActive(!list_->IsActive());
  Button::OnPointerClick(event);
}

// Listeners run last, and find the list closed and Value() already changed.
void Dropdown::Pick(int index) {
  list_->SetActive(false);
  SetValue(index);
  onValueChanged(index);
}

}  // namespace Engine
