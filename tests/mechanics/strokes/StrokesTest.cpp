/*
 * Draws with a simulated finger on several kinds of board and checks the points, boxes and events
 * that come out. Some boards feed a line that already exists, while DrawLineItem only announces a
 * stroke, and the test answers by making a new line for it. Lines with physics are checked by what
 * happens in the world: a checkpoint entered, a ball held up, a line that falls. Hardening comes a
 * moment after the release, so several tests wait before and after each step.
 */
#include "core/flow/BaseGameMode.h"
#include "engine/physics/Collider.h"
#include "mechanics/drag/TriggerComponent.h"
#include "mechanics/strokes/DrawLine.h"
#include "mechanics/strokes/DrawLineOne.h"
#include "mechanics/strokes/DrawLinePhysics.h"
#include "mechanics/strokes/StrokePoints.h"
#include "support/MechanicTest.h"

using namespace Tolvan;

namespace {

// Projects the point on the line through a and b and clamps the share to 0 to 1, so a point past
// an end is measured to that end. The ends must differ, because their squared distance is the
// divisor.
float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  const float share = glm::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
  return glm::distance(point, a + (b - a) * share);
}

class StrokesTest : public MechanicTest {
 protected:
  // From the middle; the finger stays down.
  void Draw(std::initializer_list<Vec2> points) {
    Press();
    for (Vec2 point : points) MoveTo(point);
  }
  // A trigger on a kinematic body reports what it touches without falling or pushing. The collider
  // and the body are added before the line that works with them.
  static LineByMesh& MeshLine(Node& parent) {
    Node& node = Node::Create("line", &parent);
    node.Add<PolygonCollider>().isTrigger = true;
    node.Add<RigidBody>().type = BodyType::Kinematic;
    return node.Add<LineByMesh>();
  }
  // Makes a slide from its template and ties it to the surface whose stroke it is to follow. It is
  // called from the surface's begin-drag listener, so each stroke gets its own.
  DrawLine& Slide(DrawLineItem& surface) {
    auto& line = Assets::Require<Template>(DrawLine::kTemplate)->Instantiate(&canvas).Require<DrawLine>();
    line.StartDraw();
    line.SetDrawLineItem(surface);
    return line;
  }
};

TEST(StrokePoints, RoundsTiesToEven) {
  // 2.5 gives 2 and 3.5 gives 4, where rounding halves up would give 3 and 4.
  for (auto [length, count] : {std::pair{2.6f, 3}, {1.4f, 1}, {2.5f, 2}, {3.5f, 4}, {0.f, 0}})
    EXPECT_EQ(std::ssize(StrokePoints({0, 0}, {length, 0}, 1)), count) << length;
  // A step of 0 has to give no points rather than a division by zero.
  EXPECT_THAT(StrokePoints({0, 0}, {1, 0}, 0), testing::IsEmpty());
}

TEST_F(StrokesTest, AMeshLineReachesACheckpointOnePointLateAndLeavesNothingBehind) {
  Node& checkpoint = Node::Create("checkpoint", &canvas);
  checkpoint.anchoredPosition = {200, 0};
  checkpoint.SetSize(Vec2{20});
  checkpoint.Add<BoxCollider>();
  LineByMesh& line = MeshLine(canvas);
  int entries = 0;
  line.GetNode().Add<TriggerComponent>().triggerEnterCb = {this, [&] { ++entries; }};

  // The repeated point makes a segment without area.
  for (Vec2 point : {Vec2{0, 0}, {100, 0}, {100, 0}, {200, 0}}) line.AddPoint(point);
  // The line's last point already lies on the checkpoint, but the collider only gets there with
  // the next point.
  Step();
  EXPECT_EQ(entries, 0);
  line.AddPoint({200, 100});
  Step();
  EXPECT_EQ(entries, 1);

  line.ClearPoint();
  Step();
  for (Vec2 point : {Vec2{0, 0}, {0, 100}, {0, 200}}) line.AddPoint(point);
  Step();
  EXPECT_EQ(entries, 1);
  // Three points make two paths, so none of the earlier line's paths are left.
  EXPECT_EQ(line.Require<PolygonCollider>().PathCount(), 2);
}

TEST_F(StrokesTest, ABoardDrawsItsOwnLevelsLineAndLocksWithoutAnEndCallback) {
  // This line comes before the board's own in the tree, so a search that took the first one found
  // would pick the wrong level's.
  const LineByMesh& leaving = MeshLine(Node::Create("Previous", &canvas));
  thing.SetAsLastSibling();
  thing.Add<BaseGameMode>();
  const LineByMesh& own = MeshLine(thing);
  auto& board = thing.Add<DrawLineOne>();
  Step();

  board.onEndDragCb = {this, [] {}};
  Draw({{20, 0}, {40, 0}, {60, 0}});
  Release();
  // While the callback was set, the first stroke was cleared and the board stayed open. Without
  // it, the stroke to 20 stays and locks the board, so the one to -20 adds nothing.
  board.onEndDragCb = nullptr;
  for (float y : {20, -20}) {
    Draw({{0, y}});
    Release();
    EXPECT_THAT(own.Points(), testing::ElementsAre(IsAt(0, 20)));
  }
  EXPECT_THAT(leaving.Points(), testing::IsEmpty());
}

TEST_F(StrokesTest, APhysicsLineHardensOnceAndOnlyFromTheLastWholeStroke) {
  auto& board = thing.Add<DrawLinePhysics>();
  Node& line = board.Line();
  int finished = 0;
  Subscribe(EventId_FinishDrawPath, this, [&] { ++finished; });

  Draw({{12, 0}});
  Release();
  Wait(0.2f);
  Draw({{20, 0}, {300, 0}});
  Release();
  // Starts before the stroke of 280 has had time to harden, and so replaces it. While the finger
  // is down nothing hardens.
  Draw({{0, 20}, {0, 87}});
  Wait(0.2f);
  EXPECT_EQ(finished, 0);

  Release();
  Wait(0.2f);
  // A stroke after the hardening must change nothing.
  Draw({{20, 0}, {300, 0}});
  Release();
  Wait(0.2f);
  EXPECT_EQ(finished, 1);
  // These counts belong to the stroke of 67 units from (0, 20) to (0, 87), not to the longer ones
  // around it.
  EXPECT_EQ(line.ChildCount(), 5);
  EXPECT_EQ(line.GetInChildren<BoxCollider>().size(), 4);
  // Once hard, the line is a body and falls.
  EXPECT_LT(line.Position().y, -0.1f);

  Publish(EventId_LevelReset);
  Wait(0.2f);
  EXPECT_EQ(line.ChildCount(), 0);
  EXPECT_THAT(line.Position(), IsAt(0, 0));
  Draw({{20, 0}, {300, 0}});
  Release();
  // Clearing between the release and the hardening calls the hardening off, so the count stays at
  // 1.
  board.OnClearLines();
  Wait(0.2f);
  EXPECT_EQ(finished, 1);

  const Ref<Node> kept = line;
  thing.Destroy();
  // The board takes its line along when it is destroyed, and the reference turns empty.
  EXPECT_FALSE(kept);
}

// A box for every step would put a fish among dozens of boxes at a time, each a contact to keep up; and a line that
// keeps every point of its steps costs more to draw each frame the more of them there are on the screen.
TEST_F(StrokesTest, AStraightStretchIsOneBoxAndOneStrokeWhateverItsStepsAndTheBoxesHoldUpWhatFallsOnThem) {
  struct Stroke {
    const char* name;
    std::vector<Vec2> points;
    size_t boxes;
    // Points on the stroke, over which balls are dropped: none may fall below the lowest point, which is 0.
    std::vector<Vec2> drops;
  };
  const Stroke strokes[] = {
      {"straight, in many steps",
       {{20, 0}, {60, 0}, {100, 0}, {140, 0}, {180, 0}, {220, 0}, {260, 0}},
       1,
       {{60, 0}, {240, 0}}},
      {"bent into a valley", {{20, 80}, {60, 40}, {100, 0}, {140, 40}, {180, 80}}, 2, {{40, 60}, {100, 0}, {160, 60}}},
      {"back over itself", {{20, 0}, {100, 0}, {180, 0}, {140, 0}, {100, 0}}, 2, {{60, 0}, {160, 0}}},
  };
  auto& surface = thing.Add<DrawLineItem>();
  std::vector<Ref<Node>> slides;
  surface.SetBeginDragListener({this, [&] { slides.emplace_back(Slide(surface).GetNode()); }});
  for (const Stroke& stroke : strokes) {
    Press({0, 0});
    for (Vec2 point : stroke.points) MoveTo(point);
    Release();
    Node& slide = *slides.back();
    EXPECT_EQ(slide.GetInChildren<BoxCollider>().size(), stroke.boxes) << stroke.name;
    // Drawn from end to end of each stretch, and on the finger's way.
    const std::vector<Vec2>& drawn = slide.Require<LineRenderer>().positions;
    // Two positions for each box, the start and the end of its stretch.
    EXPECT_EQ(drawn.size(), 2 * stroke.boxes) << stroke.name;
    for (Vec2 point : drawn) {
      // Starts from the distance to the first point and takes the nearest segment. Neighbouring
      // points in the table differ, as DistanceToSegment needs.
      float away = glm::distance(point, stroke.points.front());
      for (size_t i = 1; i < stroke.points.size(); ++i)
        away = std::min(away, DistanceToSegment(point, stroke.points[i - 1], stroke.points[i]));
      EXPECT_LT(away, 1) << stroke.name;
    }

    std::vector<Ref<Node>> balls;
    for (Vec2 drop : stroke.drops) {
      Node& ball = balls.emplace_back(Node::Create("Ball", &canvas));
      ball.SetSize(Vec2{20});
      ball.anchoredPosition = drop + Vec2{0, 60};
      ball.Add<CircleCollider>();
      ball.Add<RigidBody>();
    }
    Wait(2);
    // A ball that slipped through the boxes would be far below 0 after two seconds.
    for (const Ref<Node>& ball : balls) EXPECT_GT(ball->anchoredPosition.y, 0) << stroke.name;
    for (const Ref<Node>& ball : balls) ball->Destroy();
    slide.Destroy();
  }
}

TEST_F(StrokesTest, EachStrokeGrowsItsOwnSlideAloneAndDestroyedSlidesHearNothing) {
  auto& surface = thing.Add<DrawLineItem>();
  std::vector<Ref<Node>> slides;
  surface.SetBeginDragListener({this, [&] { slides.emplace_back(Slide(surface).GetNode()); }});

  Draw({{20, 0}, {55, 0}});
  // Ends the stroke without a release. The slide must still stop listening, or the next stroke
  // would add to it.
  input.CancelAll();
  Step();
  Draw({{0, 20}, {0, 87}});
  Release();
  EXPECT_EQ(slides[0]->Require<LineRenderer>().positions.size(), 2);
  // The drawn end is at 73.36, short of the finger at 87.
  EXPECT_THAT(slides[1]->Require<LineRenderer>().positions, testing::ElementsAre(IsAt(0, 20), IsAt(0, 73.36f)));

  // The emptied references stay in the list, so the next slide has index 2. The surface still
  // announces the stroke, which must not reach the destroyed slides.
  for (const Ref<Node>& slide : slides) slide->Destroy();
  Draw({{20, 0}, {55, 0}});
  EXPECT_THAT(slides[2]->Require<LineRenderer>().positions.front(), IsAt(20, 0));
}

}  // namespace
