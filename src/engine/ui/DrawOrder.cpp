/*
 * Flattens the active tree into steps by walking it depth first. Each node works its transform,
 * opacity, layer and order into its own copy of the parent's step and hands that on to its
 * children, with masks and still layers as pairs of steps around them. A final sort by order then
 * lifts subtrees over others and keeps the tree's sequence among equals.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/render/LineRenderer.h"
#include "engine/render/StillLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"

namespace Engine {
namespace {

// What each class of component is to the walk, found by cast once per class: the walk meets every component in every
// frame, and even a typeid comparison compares names when the classes differ.
struct Kind {
  bool canvas, line, mask, graphic, layer;
};

// The reference stays good while later classes are added, since an unordered_map does not move its
// elements.
const Kind& KindOf(const Component& component) {
  static std::unordered_map<const std::type_info*, Kind> kinds;
  const std::type_info* type = &typeid(component);
  if (const auto known = kinds.find(type); known != kinds.end()) return known->second;
  return kinds[type] = {dynamic_cast<const Canvas*>(&component) != nullptr,
                        dynamic_cast<const LineRenderer*>(&component) != nullptr,
                        dynamic_cast<const Mask*>(&component) != nullptr,
                        dynamic_cast<const Graphic*>(&component) != nullptr,
                        dynamic_cast<const StillLayer*>(&component) != nullptr};
}

// `step` arrives as the parent's.
void Walk(Node& node, DrawStep step, StepsFor purpose, std::vector<DrawStep>& steps) {
  if (!node.IsActiveInTree()) return;
  step.toWorld = step.toWorld * node.LocalTransform();
  if (purpose == StepsFor::Drawing && (node.drawScale != 1 || node.drawAngle != 0 || node.drawOffset != Vec2(0))) {
    // Turns and scales about the rectangle's centre: with the centre at x = 10 and a drawScale of
    // 0.5, the translation is 10 - 5 = 5, and 10 * 0.5 + 5 is 10 again. The children inherit this.
    const Vec2 centre = node.LocalRect().Centre();
    const Transform about = Transform::From(Vec2(0), node.drawAngle, Vec2(node.drawScale));
    step.toWorld = step.toWorld * Transform::From(centre + node.drawOffset - about.Vector(centre), node.drawAngle,
                                                  Vec2(node.drawScale));
  }
  // Hit testing inverts the transform, which a flat one does not allow.
  if (step.toWorld.IsFlat()) return;
  step.node = &node;
  step.graphic = nullptr;
  step.opacity *= node.opacity;
  if (!node.layer.empty()) step.layer = node.layer;

  // Order and mask must be known before the first step is pushed, whatever the sequence of the
  // components, hence two passes. The first enabled mask counts.
  const Mask* mask = nullptr;
  bool layer = false;
  for (const auto& component : node.Components()) {
    if (!component->IsEnabled()) continue;
    const Kind& kind = KindOf(*component);
    if (kind.canvas) {
      const auto& canvas = static_cast<const Canvas&>(*component);
      if (purpose == StepsFor::Drawing || canvas.sortsHits) step.order = canvas.sortingOrder;
    }
    if (kind.line) step.order = static_cast<const LineRenderer&>(*component).sortingOrder.value_or(step.order);
    if (!mask && kind.mask) mask = static_cast<const Mask*>(component.get());
    layer |= kind.layer && purpose == StepsFor::Drawing;
  }

  step.kind = DrawStep::Kind::Graphic;
  step.hidden = mask && !mask->showGraphic;
  for (const auto& component : node.Components()) {
    if (KindOf(*component).graphic && component->IsEnabled()) {
      step.graphic = static_cast<Graphic*>(component.get());
      steps.push_back(step);
    }
  }

  // The step still holds the node's last enabled graphic, or null, and that one shapes the mask.
  step.kind = DrawStep::Kind::BeginMask;
  if (mask) steps.push_back(step);
  step.kind = DrawStep::Kind::BeginLayer;
  if (layer) steps.push_back(step);
  for (int i = 0; i < node.ChildCount(); ++i) Walk(node.Child(i), step, purpose, steps);
  // The closing steps have the order of the opening ones, so the stable sort keeps each pair
  // around the children that share it.
  step.kind = DrawStep::Kind::EndLayer;
  if (layer) steps.push_back(step);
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
