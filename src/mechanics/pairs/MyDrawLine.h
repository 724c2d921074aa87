#pragma once

#include <memory>

#include "core/Prelude.h"

namespace Tolvan {

// The straight connector of one picture: a line that begins at its child "startpos" and reaches to its child
// "targetpos".
class MyDrawLine final : public Component {
 public:
  static void Describe(ClassInfo& info);
  // Gives a line whose pivot is its left end the length and direction of the way from `a` to `b`.
  void DrawStraightLine(Node& line, Vec2 a, Vec2 b) const;

  // Compared with "targetpos" by anchored position, so the two are siblings.
  Ref<Node> startPoint;
  std::shared_ptr<Template> lineTemplate;
  float lineWidth = 0;
  // Where the line is made.
  Ref<Node> parent;
  // Which picture this is.
  int index = 0;

  Ref<Node> m_line;
  // The line follows "targetpos".
  bool isStartDraw = false;

  void SetEndDrawCb(Callback<MyDrawLine&> callback) { endCb = std::move(callback); }
  // Makes a line that follows, unless there is one already.
  void StartDraw();
  // Reports, then stops following.
  void EndDraw();
  // Stretches the line once.
  void SetLine();
  // StartDraw and SetLine.
  void DrawLine();
  void ClearLine();

 private:
  void OnFrame() override;
  Node& CreateLine() const;

  Callback<MyDrawLine&> endCb;
};

}  // namespace Tolvan
