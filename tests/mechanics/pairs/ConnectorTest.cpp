/*
 * Checks the line that MyDrawLine stretches from a start node to a marker, and the ways in which a
 * press on PressBtnFour can end. The fixture hangs the start and the marker on one node and the
 * drawn lines on another, so ends are compared in world space. Moving the marker only shows after
 * the world has been stepped.
 */
#include "engine/scene/Template.h"
#include "mechanics/pairs/MyDrawLine.h"
#include "mechanics/pairs/PressBtnFour.h"
#include "mechanics/pairs/Test1.h"
#include "support/MechanicTest.h"

using namespace Tolvan;

namespace {

class ConnectorTest : public MechanicTest {
 protected:
  // The members below are made first, in the order of their declaration, so the marker exists
  // before the connector is added.
  ConnectorTest() {
    connector.startPoint = Node::Create("startpos", &thing);
    connector.startPoint->anchoredPosition = {40, 0};
    // The pivot at the left end puts the far end at local x = width, which GapTo relies on.
    connector.lineTemplate = std::make_shared<Template>(R"({"name": "Line", "pivot": [0, 0.5]})");
    connector.parent = lines;
  }

  // Follows m_line, so a line must have been drawn.
  float GapTo(Vec2 world) const {
    const Node& line = *connector.m_line;
    return glm::distance(line.LocalToWorld({line.Size().x, 0}), world);
  }

  Node& lines = Node::Create("Lines", &canvas);
  Test1& marker = Node::Create("targetpos", &thing).Add<Test1>();
  MyDrawLine& connector = thing.Add<MyDrawLine>();
};

TEST_F(ConnectorTest, OneLineFollowsItsMarkerInEveryDirectionUntilItEnds) {
  // The start is at (40, 0), so the fifth point asks for a line of no length.
  for (Vec2 point : {Vec2{200, 0}, {40, 90}, {40, -90}, {-200, 0}, {40, 0}, {-70, -30}}) {
    connector.StartDraw();
    marker.SetTar(canvas.LocalToWorld(point));
    Step(2);
    EXPECT_LT(GapTo(marker.tarPos), 1e-3f) << point.x << ", " << point.y;
  }
  // Six starts without an end share one line.
  EXPECT_EQ(lines.ChildCount(), 1);

  // Copied before the marker moves on, since the ended line must stay at this point.
  const Vec2 last = marker.tarPos;
  connector.EndDraw();
  marker.SetTar({1, 1});
  Step(2);
  EXPECT_LT(GapTo(last), 1e-3f);
}

TEST_F(ConnectorTest, AClearedLineIsSkippedAndCanBeDrawnAgain) {
  connector.StartDraw();
  connector.ClearLine();
  connector.ClearLine();
  connector.SetLine();
  Step();
  EXPECT_EQ(lines.ChildCount(), 0);
  connector.DrawLine();
  EXPECT_LT(GapTo(marker.GetNode().Position()), 1e-3f);
}

TEST_F(ConnectorTest, EveryPressOfTheButtonHasExactlyOneEnding) {
  int clicks = 0, drops = 0, lettings = 0;
  auto& button = thing.Add<PressBtnFour>();
  button.SetClickCallback(Count(clicks));
  button.SetOnEndDragListener({this, [&] { ++drops; }});
  button.onLetGoCB = Count(lettings);
  const auto counts = [&] { return std::tuple(clicks, drops, lettings); };

  Press();
  Release();
  EXPECT_EQ(counts(), std::tuple(1, 0, 1));
  Press();
  MoveTo({200, 50});
  Release();
  EXPECT_EQ(counts(), std::tuple(1, 1, 1));
  EXPECT_LT(glm::distance(button.tarPos, canvas.LocalToWorld({200, 50})), 1e-3f);
  Press();
  MoveTo({200, 50});
  // Switching events off under a resting finger lets go of the button without a click or a drop.
  events.SetEnabled(false);
  EXPECT_EQ(counts(), std::tuple(1, 1, 2));
}

}  // namespace
