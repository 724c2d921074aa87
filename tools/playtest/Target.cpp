/*
 * Turns the text that names a place in a script into a node or a point on the screen. The
 * constructor splits the text into a path and an offset, and Find looks the path up anew on each
 * call, so a Target can outlive the nodes it names. Point gives the place itself, while TouchPoint
 * also demands that a finger there would reach the node, and its Error says what prevents that.
 * Hit tests over a grid of sample points decide what is covered.
 */
#include "playtest/Target.h"

#include <algorithm>
#include <cstdio>
#include <ranges>

#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTest.h"

namespace Tolvan::Playtest {
namespace {

constexpr float kSmallestTarget = 88;
// Of the points tried over a target, this share must reach it for it to count as not covered.
constexpr float kLeastOpenShare = 0.2f;

// Each step of the path is a child's name or its index, so "Row/#2" is the third child of Row.
// Siblings may share a name: the first match that is active wins, and the first hidden one is
// returned only if there is no such match.
Node* FindBelow(Node& from, std::string_view path) {
  if (path.empty()) return &from;
  const size_t slash = path.find('/');
  const auto step = path.substr(0, slash), rest = slash == path.npos ? "" : path.substr(slash + 1);
  Node* hidden = nullptr;
  for (int i = 0; i < from.ChildCount(); ++i) {
    Node& child = from.Child(i);
    if (child.name != step && !(step.starts_with('#') && step.substr(1) == std::to_string(i))) continue;
    Node* found = FindBelow(child, rest);
    if (found && found->IsActiveInTree()) return found;
    if (!hidden) hidden = found;
  }
  return hidden;
}

void FindAnywhere(Node& from, std::string_view path, std::vector<Node*>& found) {
  if (Node* node = FindBelow(from, path)) found.push_back(node);
  for (Node* child : from.Children()) FindAnywhere(*child, path, found);
}

// A hit reaches the node if it lands on or below it, or on the button or drag item that the node is a part of.
bool Reaches(Vec2 point, const Node& node) {
  const Node* hit = IsOnScreen(point) ? HitTest(point) : nullptr;
  // A label on a button is reached when the button takes the hit, but a node with a handler of its
  // own must be hit itself.
  return hit && (hit->IsWithin(node) || (node.IsWithin(*hit) && HandlesPointer(*hit) && !HandlesPointer(node)));
}

// A grid over the rectangle, nearest to the middle first.
std::vector<Vec2> SamplePoints(const Rect& bounds) {
  constexpr int kReach = 3;
  std::vector<Vec2> points;
  // Makes 7 x 7 points a seventh of the size apart. Over a width of 70 they lie up to 30 from the
  // middle, so the very edges are not tried.
  for (int y = -kReach; y <= kReach; ++y)
    for (int x = -kReach; x <= kReach; ++x)
      points.push_back(bounds.Centre() + bounds.Size() * Vec2(x, y) / (2.f * kReach + 1));
  // The sort is stable, so points equally far from the middle keep their order and the same one is
  // chosen in each run.
  std::ranges::stable_sort(points, {}, [&](Vec2 point) { return glm::distance(point, bounds.Centre()); });
  return points;
}

Rect ToScreen(const Rect& world) { return {WorldToScreen(world.min), WorldToScreen(world.max)}; }

}  // namespace

Rect ScreenBounds(const Node& node) {
  Rect bounds = node.WorldBounds();
  for (const Graphic* graphic : node.GetInChildren<Graphic>()) {
    if (!graphic->IsEnabled() || !graphic->catchesHits) continue;
    const Rect part = graphic->GetNode().WorldBounds();
    // A node without a size of its own takes the bounds of the first part, so that its bare
    // position does not stretch the area.
    bounds = bounds.Size() == Vec2{0} ? part : Rect{glm::min(bounds.min, part.min), glm::max(bounds.max, part.max)};
  }
  return ToScreen(bounds);
}

bool HandlesPointer(const Node& node) {
  return node.Get<PointerDownHandler>() || node.Get<ClickHandler>() || node.Get<DragHandler>();
}

bool IsOnScreen(Vec2 point) { return Rect{{}, kCanvasSize}.Contains(point); }

Target::Target(const std::string& text) : text_(text), path_(text) {
  const size_t open = text.rfind('(');
  Vec2 offset;
  // A bracket counts as an offset only at the start or after a plus. "BtnPlay+(10,-20)" is a point
  // beside the middle of BtnPlay, "(10,-20)" is counted from the middle of the canvas, and
  // "Item(1)" is a plain name.
  if (open == text.npos || (open > 0 && text[open - 1] != '+')) return;
  if (std::sscanf(text.c_str() + open, "(%f ,%f )", &offset.x, &offset.y) != 2) throw Error("bad place {}", text);
  offset_ = offset;
  path_.resize(open > 0 ? open - 1 : 0);
}

Node* Target::Find(const Session& session) const {
  // A match in the level goes first, even a hidden one, unless a popup is open.
  if (Node* level = session.LevelRoot(); level && !Session::Page("UIPopup"))
    if (Node* node = FindBelow(*level, path_)) return node;
  std::vector<Node*> found;
  for (const auto& root : World::Current().Roots()) {
    // FindBelow compares only children, so a root's own name is checked here.
    if (root->name == path_) found.push_back(root.get());
    FindAnywhere(*root, path_, found);
  }
  // Searched from the back, so among active matches the last in tree order wins.
  for (Node* node : found | std::views::reverse)
    if (node->IsActiveInTree()) return node;
  return found.empty() ? nullptr : found.back();
}

Node& Target::Require(const Session& session) const {
  Node* node = Find(session);
  if (!node) throw Error("there is no {}", path_);
  return *node;
}

Vec2 Target::Point(const Session& session) const {
  // Uses the node's own bounds, without its parts, and does not ask whether it is shown.
  const Vec2 base = path_.empty() ? kCanvasSize / 2.f : ToScreen(Require(session).WorldBounds()).Centre();
  const Vec2 point = base + offset_.value_or(Vec2{0});
  if (!IsOnScreen(point)) throw Error("{} is off screen", text_);
  return point;
}

Vec2 Target::TouchPoint(const Session& session) const {
  if (path_.empty()) return Point(session);
  const Node& node = Require(session);
  if (!node.IsActiveInTree()) throw Error("{} is hidden", path_);

  const Rect bounds = ScreenBounds(node);
  const Vec2 size = glm::round(bounds.Size());
  // The size rule applies only to things inside the level, not to the pages around it.
  if (session.LevelRoot() && node.IsWithin(*session.LevelRoot()) && std::min(size.x, size.y) < kSmallestTarget)
    throw Error("{} is only {} x {}; a finger needs {}", path_, size.x, size.y, kSmallestTarget);

  const auto tried = offset_ ? std::vector{Point(session)} : SamplePoints(bounds);
  auto open = tried;
  std::erase_if(open, [&](Vec2 point) { return !Reaches(point, node); });
  // With 49 samples at least ten must be open; a place with an offset is a single point and must
  // be open itself. Erasing keeps the order, so the first one left is the nearest to the middle.
  if (open.size() >= kLeastOpenShare * tried.size()) return open.front();
  if (!IsOnScreen(tried.front())) throw Error("{} is off screen", text_);
  const Node* cover = HitTest(tried.front());
  throw Error("{} is covered or catches no hits: a finger there lands on {}", text_, cover ? cover->Path() : "nothing");
}

bool Target::IsTouchable(const Session& session) const { return OpenPoint(Require(session)).has_value(); }

// Less strict than TouchPoint: one open sample is enough, and size does not matter.
std::optional<Vec2> OpenPoint(const Node& node) {
  if (!node.IsActiveInTree()) return std::nullopt;
  for (Vec2 point : SamplePoints(ScreenBounds(node)))
    if (Reaches(point, node)) return point;
  return std::nullopt;
}

}  // namespace Tolvan::Playtest
