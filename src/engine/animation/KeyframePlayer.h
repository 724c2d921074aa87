#pragma once

#include "engine/animation/Pose.h"
#include "engine/scene/Component.h"

namespace Engine {

// What clips and skeletons share: one animation at a time, which stands still while the component is not running.
class KeyframePlayer : public Component {
 public:
  static void Describe(ClassInfo& info);

  // False once a one-shot has reached its last frame.
  bool IsPlaying() const { return animation_ && !ended_; }

  float speed = 1;

 protected:
  void OnCreate() override;
  // After each frame's step. A one-shot completes once, a loop at the end of every round.
  virtual void OnAdvanced(bool /*completed*/) {}

  // Shows the first frame at once. Null plays nothing and leaves the nodes as they are.
  void Start(const Animation* animation, bool loop);
  void ShowCurrentFrame();
  void ResetPose() { pose_.Reset(); }
  // Since Start, which goes on counting after the end.
  bool HasPlayedFor(double seconds) const;
  // When the one-shot, or the loop's present round, ends.
  double EndTime() const;

 private:
  void Advance();
  int RoundsPlayed() const;

  Pose pose_;
  const Animation* animation_ = nullptr;
  double time_ = 0;
  bool loop_ = false;
  bool ended_ = false;
};

}  // namespace Engine
