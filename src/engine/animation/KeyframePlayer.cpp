/*
 * Moves one animation on in every Keyframes phase and shows the pose for the new time. The time is
 * not wrapped at the end of a round; a loop's place in its round is worked out from the rounds
 * that fit into the time so far.
 */
#include "engine/animation/KeyframePlayer.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace Engine {

void KeyframePlayer::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("speed", &KeyframePlayer::speed);
}

void KeyframePlayer::OnCreate() { World::Current().On(Phase::Keyframes, {this, &KeyframePlayer::Advance}); }

void KeyframePlayer::Start(const Animation* animation, bool loop) {
  animation_ = animation;
  loop_ = loop;
  time_ = 0;
  ended_ = false;
  ShowCurrentFrame();
}

void KeyframePlayer::ShowCurrentFrame() {
  if (!animation_) return;
  const double time = time_ + kTimeTolerance - (loop_ ? RoundsPlayed() * static_cast<double>(animation_->length) : 0);
  pose_.Show(*animation_, std::clamp(static_cast<float>(time), 0.f, std::max(animation_->length, 0.f)));
}

bool KeyframePlayer::HasPlayedFor(double seconds) const { return time_ + kTimeTolerance >= seconds; }

double KeyframePlayer::EndTime() const {
  return animation_ ? static_cast<double>(animation_->length) * (loop_ ? RoundsPlayed() + 1 : 1) : 0;
}

int KeyframePlayer::RoundsPlayed() const {
  return animation_->length > 0 ? static_cast<int>((time_ + kTimeTolerance) / animation_->length) : 0;
}

void KeyframePlayer::Advance() {
  if (!IsRunning()) return;
  // Read before the time moves on, because a loop's end is that of its present round. With a
  // length of 2, the step that passes 2 is held against 2; read afterwards, the end would already
  // be 4.
  const double end = EndTime();
  time_ += speed / 60.0;
  bool completed = false;
  if (IsPlaying()) {
    completed = HasPlayedFor(end);
    ended_ = completed && !loop_;
    ShowCurrentFrame();
  }
  OnAdvanced(completed);
}

}  // namespace Engine
