/*
 * Runs the blur, the safe area and two vertex effects on bare nodes and compares their textures,
 * layout or meshes with values worked out by hand. Effects that need time are stepped by frames or
 * by a wait before the result is read.
 */
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "support/WorldTest.h"
#include "ui/framework/SafeArea.h"
#include "ui/framework/ScreenBlurEffect.h"
#include "ui/framework/UIWaveAnimation.h"
#include "ui/framework/WavyImage.h"

namespace Tolvan {
namespace {

using ScreenEffectsTest = WorldTest;

TEST_F(ScreenEffectsTest, OneBlurRequestGivesOneShotAtAQuarterOfTheSize) {
  Node& camera = Node::Create("Camera");
  camera.Add<Camera>();
  auto& blur = camera.Add<ScreenBlurEffect>();
  std::vector<std::shared_ptr<RenderTexture>> shots;
  blur.EnableBlurRender(nullptr, {this, [&](std::shared_ptr<RenderTexture> shot) { shots.push_back(shot); }});
  // Several frames pass so that a second, unasked shot would show up in the list.
  Step(3);

  ASSERT_THAT(shots, testing::ElementsAre(testing::NotNull()));
  EXPECT_EQ(shots[0]->Width(), Service<Renderer>().Capture()->Width() / 4);
  // The vector is the sole owner, so the effect has kept no reference to the texture.
  EXPECT_EQ(shots[0].use_count(), 1);
  EXPECT_FALSE(blur.IsEnabled());
}

TEST_F(ScreenEffectsTest, TheSafeAreaKeepsClearOfANotch) {
  Service<Device>().safeArea.max.y -= 100;
  Node& screen = Node::Create("Screen");
  screen.SetSize(kCanvasSize);
  Node& area = Node::Create("Area", &screen);
  area.Add<SafeArea>();
  Step();
  // Losing 100 units at the top leaves a height of 1234 and moves the centre down by half of that,
  // 50.
  EXPECT_THAT(area.Size(), IsAt(750, 1234));
  EXPECT_THAT(area.LocalPosition(), IsAt(0, -50));
}

TEST_F(ScreenEffectsTest, TheWaveMovesVerticesUpAndDownOnly) {
  Mesh mesh;
  // The sine peaks at x = pi / 2, so y rises by the full height of the wave, from 10 to 15, while
  // x stays.
  mesh.AddVertex({kPi / 2, 10}, {});
  Node::Create("Flag").Add<UIWaveAnimation>().ModifyMesh(mesh);
  EXPECT_THAT(mesh.vertices[0].position, IsAt(kPi / 2, 15));
}

TEST_F(ScreenEffectsTest, AWavyImageWobblesItsGridWithinItsStrength) {
  Node& node = Node::Create("Wavy");
  node.SetSize(Vec2(300));
  auto& image = node.Add<WavyImage>();
  const Mesh before = image.BuildMesh();
  Wait(1.5f);
  const Mesh after = image.BuildMesh();

  // Three segments a side give 4 * 4 = 16 vertices and 3 * 3 cells of two triangles, 18 in all.
  // Vertex 5 lies in the second row and column, inside the border.
  ASSERT_EQ(after.vertices.size(), 16u);
  EXPECT_EQ(after.indices.size(), 18u * 3);
  EXPECT_NE(after.vertices[5].position, before.vertices[5].position);
  for (const Vertex& vertex : after.vertices)
    EXPECT_LT(glm::distance(vertex.position, (vertex.uv - 0.5f) * 300.f), 300 * image.waveStrength);

  // With no segments the image still has to draw, as a single quad of two triangles.
  image.waveSegments = 0;
  EXPECT_EQ(image.BuildMesh().indices.size(), 2u * 3);
}

}  // namespace
}  // namespace Tolvan
