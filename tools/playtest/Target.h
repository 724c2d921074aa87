#pragma once

#include <optional>
#include <string>

#include "playtest/Session.h"

namespace Tolvan::Playtest {

// A place as a script writes it: `Items/Bear`, `Items/#2` for a child by index, `Items/Bear+(0,40)`, or `(120,-300)` in
// canvas units. A path is looked for below the level, and else anywhere on screen, topmost first.
class Target {
 public:
  explicit Target(const std::string& text);

  // Null when there is no such node; a shown one is preferred.
  Node* Find(const Session& session) const;
  Node& Require(const Session& session) const;
  // The screen point of its middle, or of the offset from there.
  Vec2 Point(const Session& session) const;
  // A screen point where a finger reaches it. Throws when it is hidden, off screen or covered, or too small in a level.
  Vec2 TouchPoint(const Session& session) const;
  // Whether any point of it takes a finger.
  bool IsTouchable(const Session& session) const;

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  std::string path_;
  std::optional<Vec2> offset_;
};

// The node's rectangle in screen space, together with everything below it that catches hits.
Rect ScreenBounds(const Node& node);
// A screen point where a finger reaches the node, if there is one.
std::optional<Vec2> OpenPoint(const Node& node);
bool HandlesPointer(const Node& node);
bool IsOnScreen(Vec2 point);

}  // namespace Tolvan::Playtest
