/*
 * Runs a card's closing and return: a click shrinks it over 0.2 seconds, and 0.05 seconds later it
 * grows back over 0.1 with its animator switched on again.
 */
#include "mechanics/movers/ErrorItem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "ui/framework/AButton.h"

namespace Tolvan {

REGISTER_COMPONENT(ErrorItem);

void ErrorItem::OnCreate() {
  if (GetNode().ChildCount() == 0) return;
  if (auto* BtnClose = GetNode().Child(0).Get<AButton>()) BtnClose->SetClickCallback(this, &ErrorItem::ClickBtnClose);
}

void ErrorItem::ClickBtnClose() {
  SetIdling(false);
  Tweens::Scale(GetNode(), 0, 0.2f).OnComplete({this, [this] { CallLater(&ErrorItem::PlayAnimation, 0.05f); }});
  // Called as the shrinking starts, not when it is over.
  closeCb(*this);
}

void ErrorItem::PlayAnimation() {
  Tweens::Scale(GetNode(), 1, 0.1f).OnComplete({this, [this] { SetIdling(true); }});
}

void ErrorItem::SetIdling(bool idling) {
  if (auto* animator = Find<Animator>()) animator->SetEnabled(idling);
}

}  // namespace Tolvan
