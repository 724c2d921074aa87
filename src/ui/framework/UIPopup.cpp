/*
 * Brings a page in or out by tweening its node. DirectionOf picks the branch: a non-zero vector
 * means a slide, zero a change of scale, and None completes at once without a tween. Otherwise the
 * call returns while the tween is still running, so follow-up work belongs in `complete`.
 */
#include "ui/framework/UIPopup.h"

#include "engine/animation/Tween.h"

namespace Tolvan::UIPopup {
namespace {

constexpr float kQuickSeconds = 0.25f;
constexpr float kSmallScale = 0.1f;
constexpr float kLargeScale = 3;

Tween ExitSlide(Node& node, Vec2 direction, Vec2 to) {
  return Tweens::LocalMove(node, to, kQuickSeconds).Ease(direction.x != 0 ? Ease::InSine : Ease::InBack);
}

}  // namespace

Vec2 DirectionOf(PopupType type) {
  switch (type) {
    case PopupType::LeftToRight:
      return {1, 0};
    case PopupType::RightToLeft:
      return {-1, 0};
    case PopupType::TopToBottom:
      return {0, -1};
    case PopupType::BottomToTop:
      return {0, 1};
    default:
      return {0, 0};
  }
}

void AddPopup(UIBase& page, PopupType type, Callback<> complete) {
  if (type == PopupType::None) return complete();
  Node& node = page.GetNode();
  if (const Vec2 direction = DirectionOf(type); direction != Vec2(0)) {
    // Read before the node is put aside, since the slide ends here. LeftToRight from x 40 starts
    // at -960 and returns to 40.
    const Vec2 place = node.LocalPosition();
    node.SetLocalPosition(place - direction * kSlideDistance);
    const float seconds = direction.x != 0 ? kSlideSeconds : kQuickSeconds;
    Tweens::LocalMove(node, place, seconds).Ease(Ease::OutSine).OnComplete(complete);
  } else {
    node.scale = Vec2(type == PopupType::MinToMax ? kSmallScale : kLargeScale);
    Tweens::Scale(node, 1, kQuickSeconds).Ease(Ease::OutBack).OnComplete(complete);
  }
}

void RemovePopup(UIBase& page, PopupType type, Callback<> complete) {
  if (type == PopupType::None) return complete();
  Node& node = page.GetNode();
  if (const Vec2 direction = DirectionOf(type); direction != Vec2(0)) {
    // The target is a local position, not an offset from where the page stands: LeftToRight ends
    // at (1000, 0).
    ExitSlide(node, direction, direction * kSlideDistance).OnComplete(complete);
  } else {
    node.scale = Vec2(type == PopupType::MinToMax ? 1 : kLargeScale);
    Tweens::Scale(node, 0, kQuickSeconds).Ease(Ease::InBack).OnComplete(complete);
  }
}

void RemovePopup(UIBase& page, Callback<> complete) {
  const Vec2 direction = DirectionOf(page.UiData->PopupType);
  if (direction == Vec2(0)) return RemovePopup(page, page.UiData->PopupType, complete);
  Node& node = page.GetNode();
  // Takes x before the node is moved, and rests at y 0. Under a parent 1080 wide, LeftToRight
  // starts at (-1080, 0) and travels to that x.
  const Vec2 place{node.LocalPosition().x, 0};
  const float parentWidth = node.Parent() ? node.Parent()->Size().x : 0;
  node.SetLocalPosition(direction * Vec2(-parentWidth, kSlideDistance));
  ExitSlide(node, direction, place).OnComplete(complete);
}

}  // namespace Tolvan::UIPopup
