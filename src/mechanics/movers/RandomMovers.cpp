/*
 * Keeps a node in random motion: a frame that finds no tween under way starts one towards a new
 * goal, and its completion raises `isComplete` for the next frame to see.
 */
#include "mechanics/movers/RandomMovers.h"

#include <cmath>

#include "engine/animation/Tween.h"

namespace Tolvan {
namespace {

// The upper bound is left out.
float RandomTenths(int min, int max) { return static_cast<float>(Random::Int(min, max)) / 10; }

}  // namespace

REGISTER_COMPONENT(PlayerMove);
REGISTER_COMPONENT(RandomScale);

void PlayerMove::OnFrame() {
  if (isComplete) RandomPos();
}

void PlayerMove::RandomPos() {
  constexpr float kSpeed = 15;
  isComplete = false;
  const Vec2 target{RandomTenths(-10, 10), RandomTenths(-10, 10)};
  // Dividing by the speed gives a steady pace whatever the distance; the result is rounded to
  // hundredths, so a distance of 1 takes 0.07 seconds.
  const float seconds = std::nearbyint(glm::distance(GetNode().Position(), target) / kSpeed * 100) / 100;
  Tweens::LocalMove(GetNode(), target, seconds).Ease(Ease::Linear).OnComplete({this, [this] { isComplete = true; }});
}

void RandomScale::OnFrame() {
  if (isComplete) Randomscale();
}

void RandomScale::Randomscale() {
  isComplete = false;
  Tweens::Scale(GetNode(), RandomTenths(7, 12), 1).Ease(Ease::Linear).OnComplete({this, [this] { isComplete = true; }});
}

}  // namespace Tolvan
