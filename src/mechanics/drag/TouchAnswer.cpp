#include "mechanics/drag/TouchAnswer.h"

#include <cmath>
#include <numbers>

namespace Tolvan {
namespace {

constexpr float kWiggleDegrees = 7;
constexpr float kNudgeUnits = 14;

void PutBack(Node& node) {
  node.drawAngle = 0;
  node.drawOffset = Vec2(0);
}

}  // namespace

void TouchAnswer::Wiggle(Component& owner) {
  // Two swings each way; the falling factor brings it to rest exactly at the end.
  Play(owner, [](Node& node, float t) {
    node.drawAngle = kWiggleDegrees * std::sin(4 * std::numbers::pi_v<float> * t) * (1 - t);
  });
}

void TouchAnswer::Nudge(Component& owner, Vec2 direction) {
  if (glm::length(direction) < 1e-3f) return;
  const Vec2 lean = glm::normalize(direction) * kNudgeUnits;
  Play(owner, [lean](Node& node, float t) { node.drawOffset = lean * (4 * t * (1 - t)); });
}

void TouchAnswer::Stop(Component& owner) {
  shown_.Kill();
  PutBack(owner.GetNode());
}

void TouchAnswer::Play(Component& owner, std::function<void(Node&, float)> pose) {
  Stop(owner);
  shown_ = Tweens::Value(owner, 0, 1, kSeconds, [node = Ref(owner.GetNode()), pose = std::move(pose)](float t) {
             if (!node) return;
             PutBack(*node);
             pose(*node, t);
           }).Ease(Ease::Linear);
}

}  // namespace Tolvan
