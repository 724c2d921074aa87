#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"

namespace Engine {
namespace {

// For a final class; this runs for every component in every frame, and is cheaper than a dynamic_cast.
template <class T>
const T* As(const Component& component) {
  return typeid(component) == typeid(T) ? static_cast<const T*>(&component) : nullptr;
}

// `step` arrives as the parent's.
void Walk(Node& node, DrawStep step, StepsFor purpose, std::vector<DrawStep>& steps) {
  if (!node.IsActiveInTree()) return;
  step.toWorld = step.toWorld * node.LocalTransform();
  if (purpose == StepsFor::Drawing && (node.drawScale != 1 || node.drawAngle != 0 || node.drawOffset != Vec2(0))) {
    const Vec2 centre = node.LocalRect().Centre();
    const Transform about = Transform::From(Vec2(0), node.drawAngle, Vec2(node.drawScale));
    step.toWorld = step.toWorld * Transform::From(centre + node.drawOffset - about.Vector(centre), node.drawAngle,
                                                  Vec2(node.drawScale));
  }
  if (step.toWorld.IsFlat()) return;
  step.node = &node;
  step.graphic = nullptr;
  step.opacity *= node.opacity;
  if (!node.layer.empty()) step.layer = node.layer;

  const Mask* mask = nullptr;
  for (const auto& component : node.Components()) {
    if (!component->IsEnabled()) continue;
    if (const auto* canvas = As<Canvas>(*component); canvas && (purpose == StepsFor::Drawing || canvas->sortsHits))
      step.order = canvas->sortingOrder;
    if (const auto* line = As<LineRenderer>(*component)) step.order = line->sortingOrder.value_or(step.order);
    if (!mask) mask = As<Mask>(*component);
  }

  step.kind = DrawStep::Kind::Graphic;
  step.hidden = mask && !mask->showGraphic;
  for (const auto& component : node.Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsEnabled()) {
      step.graphic = graphic;
      steps.push_back(step);
    }
  }

  step.kind = DrawStep::Kind::BeginMask;
  if (mask) steps.push_back(step);
  for (int i = 0; i < node.ChildCount(); ++i) Walk(node.Child(i), step, purpose, steps);
  step.kind = DrawStep::Kind::EndMask;
  if (mask) steps.push_back(step);
}

}  // namespace

std::vector<DrawStep> DrawOrder(StepsFor purpose) {
  std::vector<DrawStep> steps;
  for (const auto& root : World::Current().Roots()) Walk(*root, {.opacity = 1, .order = 0}, purpose, steps);
  if (!std::ranges::is_sorted(steps, {}, &DrawStep::order)) std::ranges::stable_sort(steps, {}, &DrawStep::order);
  return steps;
}

}  // namespace Engine
