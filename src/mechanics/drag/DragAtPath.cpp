/*
 * Converts finger pushes into travel along a chain of points. CacleRotate prepares the path and
 * the angle at each point, and Pressed notes where the finger starts. Each drag step then picks
 * one end of the current segment, moves the node toward it and turns it, and changes `index` on
 * arrival. `rotate` has to match `DragPath`, so a path that is changed later needs CacleRotate
 * again.
 */
#include "mechanics/drag/DragAtPath.h"

#include <algorithm>

namespace Tolvan {
namespace {

constexpr int kMostSegments = 6;
constexpr float kLeastPixels = 0.1f;
constexpr float kArrivedWithin = 0.01f;
constexpr float kMostDegreesPerStep = 1;

}  // namespace

REGISTER_COMPONENT(DragAtPath);

void DragAtPath::Describe(ClassInfo& info) {
  DragItem::Describe(info);
  info.Field("DragPath", &DragAtPath::DragPath);
  info.Field("MaxRotate", &DragAtPath::MaxRotate);
}

void DragAtPath::CacleRotate() {
  rotate.clear();
  // One empty point leaves `rotate` empty, and IsOnSegment then refuses each drag step.
  if (std::ranges::any_of(DragPath, [](const Ref<Node>& point) { return !point; })) return;
  // A segment without length has no direction to push along.
  const auto repeats = std::ranges::unique(DragPath, {}, [](const Ref<Node>& point) { return point->Position(); });
  DragPath.erase(repeats.begin(), repeats.end());
  float length = 0;
  for (size_t i = 0; i < DragPath.size(); ++i) {
    if (i > 0) length += glm::distance(DragPath[i - 1]->Position(), DragPath[i]->Position());
    rotate.push_back(length);
  }
  // Angles grow with distance: segments of 100 and 300 with a MaxRotate of 60 give 0, 15 and 60
  // degrees.
  if (length > 0)
    for (float& angle : rotate) angle *= MaxRotate / length;
}

bool DragAtPath::IsOnSegment() const {
  return index >= 0 && index + 1 < std::ssize(rotate) && rotate.size() <= DragPath.size() && DragPath[index] &&
         DragPath[index + 1];
}

float DragAtPath::CacleNextRotate() const {
  if (!IsOnSegment()) return GetNode().WorldAngle();
  const Vec2 from = DragPath[index]->Position();
  const float length = glm::distance(from, DragPath[index + 1]->Position());
  const float share = length > 0 ? glm::distance(from, GetNode().Position()) / length : 0;
  return glm::mix(rotate[index], rotate[index + 1], share);
}

void DragAtPath::OnDrag(const PointerEvent& event) {
  nextMousePos = event.position;
  ExecuteDragWithPath();
}

void DragAtPath::ExecuteDragWithPath() {
  const Vec2 push = nextMousePos - mousePos;
  // A push that is too small leaves `mousePos` alone, so slow movement adds up until it counts.
  if (!isStartDragWithPath || !IsOnSegment() || glm::length(push) <= kLeastPixels) return;
  mousePos = nextMousePos;

  Node& node = GetNode();
  // Positive if the push leads away from that point. Between points at x 0 and x 100, a push of 5
  // to the right gives 5 for the first and -5 for the second, so the node goes forward. A tie goes
  // to the lower point.
  const auto pushAwayFrom = [&](int point) {
    return glm::dot(Normalized(node.Position() - DragPath[point]->Position()), push);
  };
  const bool forward = pushAwayFrom(index + 1) < pushAwayFrom(index);
  const int point = forward ? index + 1 : index;
  const Vec2 goal = DragPath[point]->Position();

  node.SetPosition(MoveTowards(node.Position(), goal, glm::length(push) * kFrameTime));
  const float turn = WrapAngle(CacleNextRotate() - node.WorldAngle());
  // The angle may lag behind at one degree per step; arriving at a point sets it exactly.
  node.SetWorldAngle(node.WorldAngle() + std::clamp(turn, -kMostDegreesPerStep, kMostDegreesPerStep));
  if (glm::distance(node.Position(), goal) >= kArrivedWithin) return;

  node.SetPosition(goal);
  node.SetWorldAngle(rotate[point]);
  const int segments = std::min(kMostSegments, static_cast<int>(rotate.size()) - 1);
  // Seven points make six segments, so `index` stays within 0 to 5 and has a point after it even
  // at the end of the path.
  index = std::clamp(index + (forward ? 1 : -1), 0, segments - 1);
}

}  // namespace Tolvan
