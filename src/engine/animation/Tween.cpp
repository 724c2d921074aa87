/*
 * Creates tweens and controls them through handles. A function in Tweens wraps a number or pair of
 * its target in a getter and a setter, and adds a plan that later turns the start value into a
 * course. Start registers these with the TweenRunner service, which does the stepping; nothing
 * changes at the call itself. The handle's setters write straight into the running tween, so
 * options chained right after creation are in place before its first step.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Polyline.h"
#include "engine/animation/TweenRunner.h"
#include "engine/ui/Image.h"

namespace Engine {

Tween::Tween(RunningTween& running) : running_(running) {}

// The cast is unchecked. It holds because the one constructor that fills running_ takes a
// RunningTween. The result is null for an empty handle, so callers ask IsActive first.
RunningTween* Tween::Running() const { return static_cast<RunningTween*>(running_.Get()); }

Tween Tween::Ease(Engine::Ease ease) const {
  // On an empty handle or an ended tween this changes nothing, yet the handle is still returned,
  // so a chain need not check what it was given.
  if (IsActive()) Running()->ease = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (IsActive()) Running()->delay = seconds;
  return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
  if (IsActive()) {
    Running()->loops = count;
    Running()->loopType = type;
  }
  return *this;
}

Tween Tween::OnUpdate(Callback<> call) const {
  if (IsActive()) Running()->onUpdate = std::move(call);
  return *this;
}

Tween Tween::OnComplete(Callback<> call) const {
  if (IsActive()) Running()->onComplete = std::move(call);
  return *this;
}

// The order matters: an empty handle fails the first test and is not dereferenced. The second also
// turns false when the target is gone.
bool Tween::IsActive() const { return running_ && Running()->IsActive(); }

void Tween::Pause() const {
  if (IsActive()) Running()->paused = true;
}

void Tween::Play() const {
  if (IsActive()) Running()->paused = false;
}

void Tween::Kill(bool complete) const {
  if (IsActive()) Running()->Kill(complete);
}

namespace Tweens {
namespace {

using Kind = TweenProperty::Kind;

// Properties capture their target by reference, since a tween never steps once that is gone.
TweenProperty WorldPosition(Node& node) {
  return {Kind::Position, [&node] { return node.Position(); }, [&node](Vec2 value) { node.SetPosition(value); }};
}

TweenProperty LocalPosition(Node& node) {
  return {Kind::Position, [&node] { return node.LocalPosition(); },
          [&node](Vec2 value) { node.SetLocalPosition(value); }};
}

// Binds to the field itself, so the getter sees what other code has written there since. The pair
// must belong to the object passed as the tween's target, whose life bounds the reference.
TweenProperty Pair(Kind kind, Vec2& pair) {
  return {kind, [&pair] { return pair; }, [&pair](Vec2 value) { pair = value; }};
}

TweenProperty Number(Kind kind, float& number) {
  // The number fills both components, but the setter writes back x alone. Plans may therefore do
  // plain Vec2 arithmetic on it.
  return {kind, [&number] { return Vec2{number}; }, [&number](Vec2 value) { number = value.x; }};
}

// Shares Kind::Position with the world and local properties, so an anchored move takes over from a
// Move or LocalMove on the same node.
TweenProperty AnchoredPosition(Node& node) { return Pair(Kind::Position, node.anchoredPosition); }

TweenCourse Straight(Vec2 from, Vec2 to) {
  // mix does not clamp, so an ease that overshoots goes past the end: from 0 to 10, a share of 1.1
  // gives 11.
  return [from, to](float share) { return glm::mix(from, to, share); };
}

Tween Start(Object& target, TweenProperty property, float seconds, std::function<TweenCourse(Vec2)> plan) {
  // While the world is ending no tween is added. The empty handle returned ignores whatever is
  // chained to it.
  if (World::Current().IsEnding()) return {};
  RunningTween& tween = Service<TweenRunner>().Add();
  tween.target = target;
  tween.property = std::move(property);
  tween.duration = seconds;
  tween.plan = std::move(plan);
  return Tween(tween);
}

Tween To(Object& target, TweenProperty property, Vec2 to, float seconds) {
  // The start value is not read here. It arrives as `from` when the plan is asked at the first
  // step, after any delay.
  return Start(target, std::move(property), seconds, [to](Vec2 from) { return Straight(from, to); });
}

Tween XTo(Node& node, TweenProperty property, float to, float seconds) {
  // The target value is filled into both components, but with this mask RunningTween::Show
  // replaces y by the current one. An x tween and a y tween can thus run on one node together.
  property.axes = TweenProperty::kX;
  return To(node, std::move(property), Vec2{to}, seconds);
}

Tween YTo(Node& node, TweenProperty property, float to, float seconds) {
  property.axes = TweenProperty::kY;
  return To(node, std::move(property), Vec2{to}, seconds);
}

Tween Along(Node& node, TweenProperty property, std::vector<Vec2> points, float seconds, PathType type) {
  return Start(node, std::move(property), seconds, [points = std::move(points), type](Vec2 from) mutable {
    // The path has to begin where the node is, so that point is put in front unless the list
    // already starts with exactly it. From (0, 0), the points (5, 0), (5, 5) become three; an
    // empty list becomes the start alone. The lambda is mutable because it changes its own copy of
    // the points.
    if (points.empty() || points.front() != from) points.insert(points.begin(), from);
    const Polyline line = type == PathType::Linear ? Polyline(points) : Polyline::Smooth(points);
    // Captured by value, because the course is kept and called long after this plan has returned.
    return [line](float share) { return line.At(share); };
  });
}

std::vector<RunningTween*> TweensOf(const Object& target) {
  const auto* runner = World::Current().FindService<TweenRunner>();
  // Without a runner there can be no tweens, so the answer is an empty list.
  return runner ? runner->TweensOf(target) : std::vector<RunningTween*>{};
}

}  // namespace

Tween Move(Node& node, Vec2 to, float seconds) { return To(node, WorldPosition(node), to, seconds); }
Tween MoveX(Node& node, float to, float seconds) { return XTo(node, WorldPosition(node), to, seconds); }
Tween MoveY(Node& node, float to, float seconds) { return YTo(node, WorldPosition(node), to, seconds); }

Tween LocalMove(Node& node, Vec2 to, float seconds) { return To(node, LocalPosition(node), to, seconds); }
Tween LocalMoveX(Node& node, float to, float seconds) { return XTo(node, LocalPosition(node), to, seconds); }
Tween LocalMoveY(Node& node, float to, float seconds) { return YTo(node, LocalPosition(node), to, seconds); }

Tween AnchoredMove(Node& node, Vec2 to, float seconds) { return To(node, AnchoredPosition(node), to, seconds); }
Tween AnchoredMoveX(Node& node, float to, float seconds) { return XTo(node, AnchoredPosition(node), to, seconds); }
Tween AnchoredMoveY(Node& node, float to, float seconds) { return YTo(node, AnchoredPosition(node), to, seconds); }

Tween Path(Node& node, std::vector<Vec2> points, float seconds, PathType type) {
  return Along(node, WorldPosition(node), std::move(points), seconds, type);
}

Tween LocalPath(Node& node, std::vector<Vec2> points, float seconds, PathType type) {
  return Along(node, LocalPosition(node), std::move(points), seconds, type);
}

Tween Scale(Node& node, Vec2 to, float seconds) { return To(node, Pair(Kind::Scale, node.scale), to, seconds); }
Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2{to}, seconds); }
Tween ScaleX(Node& node, float to, float seconds) { return XTo(node, Pair(Kind::Scale, node.scale), to, seconds); }
Tween ScaleY(Node& node, float to, float seconds) { return YTo(node, Pair(Kind::Scale, node.scale), to, seconds); }

Tween Rotate(Node& node, float toDegrees, float seconds) {
  return Start(node, Number(Kind::Angle, node.angle), seconds, [toDegrees](Vec2 from) {
    // A half turn goes the way it is written.
    const float turn = toDegrees - from.x;
    // For a longer turn the start is replaced by an equal angle nearer the goal. From 350 to 10
    // the turn is -340, which wraps to 20, so the course runs from -10 to 10.
    return Straight(std::abs(turn) <= 180 ? from : Vec2{toDegrees - WrapAngle(turn)}, Vec2{toDegrees});
  });
}

Tween RotateBy(Node& node, float degrees, float seconds) {
  // Counts from the angle at the first step and is not wrapped, so 720 makes two full turns.
  // Restarting loops repeat the same course and do not add up.
  return Start(node, Number(Kind::Angle, node.angle), seconds,
               [degrees](Vec2 from) { return Straight(from, from + degrees); });
}

Tween Fade(Node& node, float to, float seconds) {
  return To(node, Number(Kind::Alpha, node.opacity), Vec2{to}, seconds);
}

Tween Fade(Graphic& graphic, float to, float seconds) {
  // The target is the graphic, not its node, so this does not compete with a Fade of the node's
  // opacity.
  return To(graphic, Number(Kind::Alpha, graphic.color.a), Vec2{to}, seconds);
}

Tween Fill(Image& image, float to, float seconds) {
  return To(image, Number(Kind::Fill, image.fillAmount), Vec2{to}, seconds);
}

Tween Value(Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
  // The getter gives the fixed `from`, so the course starts there whatever the owner holds. The
  // owner serves as the target, and its end stops the calls to `set`.
  return To(owner, {Kind::Other, [from] { return Vec2{from}; }, [set = std::move(set)](Vec2 value) { set(value.x); }},
            Vec2{to}, seconds);
}

void Pause(const Object& target) {
  for (RunningTween* tween : TweensOf(target)) tween->paused = true;
}

void Kill(const Object& target, bool complete) {
  // The list is a snapshot, and the runner frees tweens only in its own step, so completion
  // callbacks may add or kill tweens during this loop. One that was killed meanwhile ignores the
  // second Kill.
  for (RunningTween* tween : TweensOf(target)) tween->Kill(complete);
}

bool IsTweening(const Object& target) { return !TweensOf(target).empty(); }

}  // namespace Tweens
}  // namespace Engine
