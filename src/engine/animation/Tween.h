#pragma once

#include <vector>

#include "engine/animation/Ease.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"

namespace Engine {

class Graphic;
class Image;
class Node;
class RunningTween;

enum class LoopType { Restart, Yoyo };
enum class PathType { Linear, CatmullRom };

// A handle to a change over time. It need not be kept; once the tween has ended, calls on it do nothing.
//
//   Tweens::Move(item, slot.Position(), 0.3f).Ease(Ease::Linear).OnComplete({this, &Level::Arrived});
//
// A tween reads its start value, and first changes anything, at its first step after the delay. It runs on hidden
// nodes and dies silently with its target. One that starts takes its property from any other, which still completes.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(RunningTween& running);

  // OutQuad unless set.
  Tween Ease(Engine::Ease ease) const;
  Tween Delay(float seconds) const;
  // How often it runs in all; there and back counts as two.
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  // After every change it makes.
  Tween OnUpdate(Callback<> call) const;
  Tween OnComplete(Callback<> call) const;

  // Not ended, though perhaps paused.
  bool IsActive() const;
  void Pause() const;
  void Play() const;
  // Completing jumps to the end and calls OnComplete; an endless tween has no end to jump to.
  void Kill(bool complete = false) const;

 private:
  RunningTween* Running() const;
  Ref<Object> running_;
};

namespace Tweens {

// The position in world units.
Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
// The local position.
Tween LocalMove(Node& node, Vec2 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
// The anchored position.
Tween AnchoredMove(Node& node, Vec2 to, float seconds);
Tween AnchoredMoveX(Node& node, float to, float seconds);
Tween AnchoredMoveY(Node& node, float to, float seconds);
// From where the node is through world or local points, at an even pace before easing.
Tween Path(Node& node, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear);
Tween LocalPath(Node& node, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear);

Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween ScaleX(Node& node, float to, float seconds);
Tween ScaleY(Node& node, float to, float seconds);
// The node's own angle, the shorter way round.
Tween Rotate(Node& node, float toDegrees, float seconds);
Tween RotateBy(Node& node, float degrees, float seconds);

// A node's opacity, a graphic's alpha, an image's fill amount.
Tween Fade(Node& node, float to, float seconds);
Tween Fade(Graphic& graphic, float to, float seconds);
Tween Fill(Image& image, float to, float seconds);
// Any number, handed to `set`.
Tween Value(Object& owner, float from, float to, float seconds, std::function<void(float)> set);

// All tweens that were given this node, graphic or owner as their first argument.
void Pause(const Object& target);
void Kill(const Object& target, bool complete = false);
bool IsTweening(const Object& target);

}  // namespace Tweens
}  // namespace Engine
