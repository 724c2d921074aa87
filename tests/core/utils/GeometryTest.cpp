/*
 * Compares curves, area tests and merged meshes with values worked out by hand. The area tests
 * share an observer at (1, 1) that looks to the right, so lengths run along x and widths along y.
 */
#include "core/Utils.h"
#include "core/utils/ArrayUtil.h"
#include "core/utils/MathUtil.h"
#include "core/utils/MeshUtil.h"
#include "core/utils/RangeUtil.h"
#include "support/WorldTest.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;

struct GeometryTest : WorldTest {
  // At (1, 1), looking to the right.
  GeometryTest() {
    observer.SetPosition({1, 1});
    // Angle 0 looks up and positive angles turn to the left, so -90 looks right.
    observer.angle = -90;
  }
  Node& observer = Node::Create("Observer");
};

TEST_F(GeometryTest, CurvesAndLists) {
  EXPECT_THAT(MathUtil::Bezier3<Vec2>({0, 0}, {0, 8}, {8, 8}, {8, 0}, 0.25f), IsAt(1.25f, 4.5f));
  const auto path = MathUtil::Bezier2Path<Vec2>({0, 0}, {2, 4}, {4, 0}, 2);
  // The path leaves out its start: two steps give (2, 2) and (4, 0), and the flag reverses them.
  EXPECT_THAT(ArrayUtil::ListToArr(&path, true), ElementsAre(IsAt(4, 0), IsAt(2, 2)));
  EXPECT_THAT(ArrayUtil::ListToArr<int>(nullptr), testing::IsEmpty());
  EXPECT_THAT(errors.Take(), ElementsAre("传入列表错误==="));
}

TEST_F(GeometryTest, AreasTurnWithTheObserver) {
  // Reach is 2, the sector opens 45 degrees to each side, and the rectangle reaches 0.5 to each
  // side. (2.5, 1.8) lies 1.5 ahead and 0.8 aside: about 28 degrees, but too far aside for the
  // rectangle. (1.1, 0.6) is the reverse, at about 76 degrees but 0.4 aside.
  const struct {
    Vec2 target;
    bool circle, sector, rectangle;
  } cases[] = {{{1, 1}, true, true, true},
               {{2.5f, 1.8f}, true, true, false},
               {{1.1f, 0.6f}, true, false, true},
               {{0.5f, 1}, true, false, false},
               {{3.1f, 1}, false, false, false}};
  Node& target = Node::Create("Target");
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.target.x);
    target.SetPosition(expected.target);
    EXPECT_EQ(RangeUtil::Circle(observer, target, 2), expected.circle);
    EXPECT_EQ(RangeUtil::Sector(observer, target, 2, 90), expected.sector);
    EXPECT_EQ(RangeUtil::Rectangle(observer, target, 2, 1), expected.rectangle);
  }
}

TEST_F(GeometryTest, DrawnAreasMergeInWorldSpace) {
  RangeUtil::DrawRectangleArea(observer, 2, 1);
  RangeUtil::DrawSectorArea(observer, 2, 90);
  RangeUtil::DrawCircleArea(observer, 2);
  const auto& merged = Utils::MergeMesh(observer).Require<MeshRenderer>();
  const Mesh& mesh = merged.parts.at(0).mesh;
  // Three indices for each of 200 triangles, with the three areas merged into one part.
  EXPECT_EQ(mesh.indices.size(), 3u * (2 + 100 + 98));
  // A corner of the rectangle: 1 + 2 ahead and 1 - 0.5 to the side.
  EXPECT_THAT(merged.GetNode().LocalToWorld(mesh.vertices[1].position), IsAt(3, 0.5f));
  EXPECT_EQ(merged.color, Color::Rgb(0xff0000));
}

TEST_F(GeometryTest, ColouringStopsAtAPartThatHasTheColour) {
  const Color teal = Color::Rgb(0x1fb8a6);
  EXPECT_EQ(MeshUtil::GetMaterialColor(observer).a, 0);
  auto& parts = observer.Add<MeshRenderer>().parts;
  parts.resize(3);
  // The middle part already has the colour, so the walk ends there and the third part stays
  // without one.
  parts[1].ownColor = teal;
  MeshUtil::ChangeMaterialColor(observer, teal);
  EXPECT_EQ(parts[0].ownColor, teal);
  EXPECT_FALSE(parts[2].ownColor);
}

}  // namespace
}  // namespace Tolvan
