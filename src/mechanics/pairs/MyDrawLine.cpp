/*
 * Keeps a line stretched from `startPoint` to the child "targetpos". StartDraw makes the line and
 * sets `isStartDraw`, which has OnFrame call SetLine until EndDraw clears it. Both ends are read
 * again on each call, so either may move.
 */
#include "mechanics/pairs/MyDrawLine.h"

#include <cmath>

#include "engine/scene/Template.h"

namespace Tolvan {

REGISTER_COMPONENT(MyDrawLine);

void MyDrawLine::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("startPoint", &MyDrawLine::startPoint);
  info.Field("lineTemplate", &MyDrawLine::lineTemplate);
  info.Field("lineWidth", &MyDrawLine::lineWidth);
  info.Field("parent", &MyDrawLine::parent);
  info.Field("index", &MyDrawLine::index);
}

void MyDrawLine::DrawStraightLine(Node& line, Vec2 a, Vec2 b) const {
  const Vec2 way = b - a;
  // For a way of (3, 4) the line becomes 5 long and turns to about 53.13 degrees.
  line.SetSize({glm::length(way), lineWidth});
  line.angle = Degrees(std::atan2(way.y, way.x));
}

void MyDrawLine::StartDraw() {
  if (m_line || !lineTemplate) return;
  m_line = CreateLine();
  isStartDraw = true;
}

void MyDrawLine::EndDraw() {
  // The callback still sees `isStartDraw` set, and whatever it does to that flag is overwritten
  // next.
  endCb(*this);
  isStartDraw = false;
}

void MyDrawLine::SetLine() {
  const Node* target = Find("targetpos");
  if (m_line && startPoint && target) DrawStraightLine(*m_line, startPoint->anchoredPosition, target->anchoredPosition);
}

void MyDrawLine::DrawLine() {
  StartDraw();
  SetLine();
}

void MyDrawLine::ClearLine() {
  if (m_line) m_line->Destroy();
}

void MyDrawLine::OnFrame() {
  if (isStartDraw) SetLine();
}

Node& MyDrawLine::CreateLine() const {
  const Vec2 start = Require("startpos").Position();
  Node& line = lineTemplate->Instantiate(parent.Get());
  // One unit long until SetLine first stretches it.
  line.SetSize({1, lineWidth});
  line.SetPosition(start);
  line.SetActive(true);
  return line;
}

}  // namespace Tolvan
