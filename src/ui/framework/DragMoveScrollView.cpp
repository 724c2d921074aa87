/*
 * Splits touch input between scrolling and zooming. Drag events scroll while fewer than two
 * fingers are down. With two or more they are ignored, and OnFrame turns the change in distance
 * between the first two touches into a change of the content's scale.
 */
#include "ui/framework/DragMoveScrollView.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"

namespace Tolvan {
namespace {

constexpr float kPixelsPerScale = 100;

}  // namespace

REGISTER_COMPONENT(DragMoveScrollView);

void DragMoveScrollView::Describe(ClassInfo& info) {
  ScrollView::Describe(info);
  info.Field("minScale", &DragMoveScrollView::minScale);
  info.Field("m_maxScale", &DragMoveScrollView::m_maxScale);
  info.Field("isSceneTemplateControl", &DragMoveScrollView::isSceneTemplateControl);
  info.Field("isCanScrollView", &DragMoveScrollView::isCanScrollView);
}

void DragMoveScrollView::OnBeginDrag(const PointerEvent& event) {
  if (Service<Input>().TouchCount() < 2) ScrollView::OnBeginDrag(event);
}

void DragMoveScrollView::OnDrag(const PointerEvent& event) {
  const int before = std::exchange(touchNum, Service<Input>().TouchCount());
  if (touchNum >= 2) return;
  // The finger that a pinch leaves behind scrolls on from where it is.
  before >= 2 ? ScrollView::OnBeginDrag(event) : ScrollView::OnDrag(event);
}

void DragMoveScrollView::OnWheel(const PointerEvent& event, float notches) {
  if (!Zooms()) ScrollView::OnWheel(event, notches);  // Otherwise the wheel is a pinch.
}

void DragMoveScrollView::OnFrame() {
  ScrollView::OnFrame();
  const auto& touches = Service<Input>().Touches();
  if (!Zooms() || touches.size() < 2) return oldDistance.reset();

  const float distance = glm::distance(touches[0].position, touches[1].position);
  const auto before = std::exchange(oldDistance, distance);
  // A new pinch, or a new second finger, only stores its distance; otherwise the scale would jump.
  if (!before || touches[1].phase == TouchPhase::Began) return;
  const Vec2 scale = content->scale + (distance - *before) / kPixelsPerScale;
  // A step that would leave the range is dropped whole: at 1.8 with a maximum of 2, fingers 50
  // units further apart ask for 2.3, and the scale stays at 1.8.
  if (std::min(scale.x, scale.y) >= minScale && std::max(scale.x, scale.y) <= m_maxScale) content->scale = scale;
}

}  // namespace Tolvan
