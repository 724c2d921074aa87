#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshEffect.h"
#include "engine/render/StillLayer.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "support/GlTest.h"

namespace Engine {
namespace {

constexpr uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kWhite = 0xffffff, kNothing = 0x33294d;

// Red above blue, with a viewBox that does not start at zero.
std::shared_ptr<Picture> Flag() {
  return std::make_shared<Picture>(R"(<svg width="1em" viewBox="10 20 40 40">
    <rect x="10" y="20" width="40" height="20" fill="#f00"/><rect x="10" y="40" width="40" height="20" fill="#00f"/></svg>)");
}

std::shared_ptr<Picture> Disc() {
  return std::make_shared<Picture>(R"(<svg viewBox="0 0 10 10"><circle cx="5" cy="5" r="5" fill="#fff"/></svg>)");
}

class RendererTest : public GlTest {
 protected:
  using GlTest::GlTest;

  template <class T = Image>
  T& Put(Vec2 at, Vec2 size, uint32_t rgb = kWhite, Node* parent = nullptr) {
    Node& node = Node::Create("Thing", parent ? parent : &canvas);
    node.anchoredPosition = at;
    node.sizeDelta = size;
    T& graphic = node.Add<T>();
    graphic.color = Color::Rgb(rgb);
    return graphic;
  }
};

TEST_F(RendererTest, PicturesAreUprightAndSharpAtAnySize) {
  for (Vec2 size : {Vec2{100, 100}, Vec2{60, 400}, Vec2{700, 100}, Vec2{700, 1200}}) {
    Image& image = Put({0, 0}, size);
    image.sprite = Flag();
    Look();
    for (float y = 1.5f; y < size.y / 2; ++y) {  // Every row, since large pictures are rasterised in bands.
      ASSERT_THAT(ColorAt(size.x / 2 - 1, y), IsColor(kRed)) << size.x << " x " << size.y << " at " << y;
      ASSERT_THAT(ColorAt(1 - size.x / 2, -y), IsColor(kBlue)) << size.x << " x " << size.y << " at " << -y;
    }
    EXPECT_THAT(ColorAt(size.x / 2 + 1, 0), IsColor(kNothing));
    image.GetNode().Destroy();
  }
}

TEST_F(RendererTest, OpacityMultipliesDownAndCanvasesSort) {
  Put({0, 0}, kCanvasSize, 0x000000);
  Put({200, 0}, {100, 100}, kGreen).GetNode().Add<Canvas>().sortingOrder = 1;
  Put({200, 0}, {100, 100}, kRed);
  Node& group = Node::Create("Group", &canvas);
  group.opacity = 0.5f;
  Put({0, 0}, {100, 100}, kWhite, &group).color.a = 0.5f;
  Look();
  EXPECT_THAT(ColorAt(0, 0), IsColor(0x404040));
  EXPECT_THAT(ColorAt(200, 0), IsColor(kGreen));
}

TEST_F(RendererTest, FillsShowTheirShare) {
  struct Case {
    FillMethod method;
    bool reversed;
    float amount;
    Vec2 shown, hidden;
  };
  Image& image = Put({0, 0}, {200, 200}, kRed);
  for (const Case& c : {Case{FillMethod::Horizontal, false, 0.25f, {-55, 0}, {-45, 0}},
                        Case{FillMethod::Vertical, true, 0.25f, {0, 55}, {0, 45}},
                        Case{FillMethod::Radial, false, 0.125f, {40, 50}, {50, 40}},
                        Case{FillMethod::Radial, false, 0.875f, {-50, 40}, {-40, 50}},
                        Case{FillMethod::Radial, true, 0.625f, {40, -50}, {50, -40}}}) {
    image.fillMethod = c.method;
    image.fillReversed = c.reversed;
    image.fillAmount = c.amount;
    Look();
    EXPECT_THAT(ColorAt(c.shown.x, c.shown.y), IsColor(kRed)) << c.amount;
    EXPECT_THAT(ColorAt(c.hidden.x, c.hidden.y), IsColor(kNothing)) << c.amount;
  }
}

TEST_F(RendererTest, ASlicedPictureKeepsItsRim) {
  Image& image = Put({0, 0}, {200, 400});
  image.sprite = Flag();
  image.border = {.top = 25};
  Look();
  EXPECT_THAT(ColorAt(0, 185), IsColor(kRed));
  EXPECT_THAT(ColorAt(0, 175), IsColor(kBlue));
}

TEST_F(RendererTest, MasksNestAndEndWithTheirSubtree) {
  Image& box = Put({0, 0}, {400, 400}, kGreen);
  box.radius = 100;
  box.GetNode().Add<Mask>();
  Image& disc = Put({200, 200}, {400, 400}, kWhite, &box.GetNode());
  disc.sprite = Disc();
  disc.color.a = 0;
  disc.GetNode().Add<Mask>();
  Image& band = Put({-100, -100}, {1000, 60}, kWhite, &disc.GetNode());
  band.GetNode().angle = 45;
  band.GetNode().Add<Mask>().showGraphic = false;
  Put({0, 0}, {2000, 2000}, kRed, &band.GetNode());
  Put({-300, 0}, {50, 50}, kBlue);
  Look();
  EXPECT_THAT(ColorAt(120, 120), IsColor(kRed));
  EXPECT_THAT(ColorAt(170, 80), IsColor(kGreen)) << "off the band";
  EXPECT_THAT(ColorAt(30, 30), IsColor(kGreen)) << "off the disc";
  EXPECT_THAT(ColorAt(190, 190), IsColor(kNothing)) << "off the round corner";
  EXPECT_THAT(ColorAt(250, 250), IsColor(kNothing)) << "off the box";
  EXPECT_THAT(ColorAt(-300, 0), IsColor(kBlue));
}

TEST_F(RendererTest, DrawsOnlyWhenTheLooksChange) {
  RawImage& cover = Put<RawImage>({0, 0}, {100, 100});
  cover.texture = std::make_shared<Texture>(Flag()->Rasterise(10, 10));
  Node& offScreen = Put({2000, 0}, {100, 100}).GetNode();
  EXPECT_TRUE(renderer.Draw());
  offScreen.angle = 30;
  EXPECT_FALSE(renderer.Draw());

  for (int x : {0, 1})
    for (int y : {0, 1}) cover.texture->SetPixel(x, y, {255, 255, 255, 0});
  EXPECT_TRUE(renderer.Draw());
  Look();
  EXPECT_THAT(ColorAt(-40, -40), IsColor(kNothing));
  EXPECT_THAT(ColorAt(40, -40), IsColor(kBlue));
  EXPECT_THAT(ColorAt(-40, 40), IsColor(kRed));
}

// Large enough to go up in several slices, each of which must land on its own rows.
TEST_F(RendererTest, ALargeTextureShowsWhole) {
  RawImage& image = Put<RawImage>({0, 0}, {400, 400});
  image.texture = std::make_shared<Texture>(Flag()->Rasterise(400, 400));
  Look();
  for (float y = 2.5f; y < 200; y += 20) {
    ASSERT_THAT(ColorAt(0, y), IsColor(kRed)) << "at " << y;
    ASSERT_THAT(ColorAt(0, -y), IsColor(kBlue)) << "at " << -y;
  }
}

// Made in bands: every row shows, out to the edges.
TEST_F(RendererTest, ALargePictureShowsWholeAcrossItsBands) {
  Put({0, 0}, {700, 800}).sprite = Flag();
  Look();
  for (float y = 0.5f; y < 400; ++y)
    for (float x : {-349.5f, 0.f, 349.5f}) {
      ASSERT_THAT(ColorAt(x, y), IsColor(kRed)) << "at " << x << ", " << y;
      ASSERT_THAT(ColorAt(x, -y), IsColor(kBlue)) << "at " << x << ", " << -y;
    }
}

TEST_F(RendererTest, ScenesBatchAndGiveTheirMemoryBack) {
  renderer.Draw();
  const size_t bare = window.Device().TextureBytes();
  for (int scene = 0; scene < 12; ++scene) {
    Image& backdrop = Put({0, 0}, {700, 800});
    backdrop.sprite = Flag();
    for (int i = 0; i < 20; ++i) {
      Put({0, 0}, {90, 90}, kGreen, &backdrop.GetNode()).radius = 10;
      Put({0, 0}, Vec2{60.f + 6 * (i + scene)}, kWhite, &backdrop.GetNode()).sprite = Flag();
    }
    Look();
    renderer.Draw();
    EXPECT_EQ(renderer.DrawCalls(), 2);
    EXPECT_THAT(ColorAt(0, 20), IsColor(kRed));
    backdrop.GetNode().Destroy();
    Step();
  }
  renderer.Draw();
  EXPECT_EQ(window.Device().TextureBytes(), bare);
}

// A large picture that is hidden keeps its texture for when it shows again, until a new large one needs the room.
TEST_F(RendererTest, ANewLargePictureLetsGoOfTheLargeOnesOffTheScreen) {
  Image& spot = Put({0, 600}, {10, 10}, kGreen);
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      spot.GetNode().anchoredPosition.x = static_cast<float>(frame % 2);
      renderer.Draw();
    }
  };
  renderer.Draw();
  const size_t bare = window.Device().TextureBytes();
  Image& first = Put({0, 0}, {600, 600});
  first.sprite = Flag();
  renderer.Draw();
  const size_t withOne = window.Device().TextureBytes();
  ASSERT_GT(withOne, bare);

  first.GetNode().SetActive(false);
  frames(20);
  Put({0, -500}, {60, 60}).sprite = Flag();
  frames(2);
  EXPECT_EQ(window.Device().TextureBytes(), withOne) << "a small picture let the large one go";

  Put({0, 0}, {600, 600}).sprite = Flag();
  renderer.Draw();
  EXPECT_EQ(window.Device().TextureBytes(), withOne);
  Look();
  EXPECT_THAT(ColorAt(0, 100), IsColor(kRed));
}

// Like a story's card over its scene: what lies wholly beneath is not rasterised for the first frame, but made ready
// in a later one that has nothing else to make.
TEST_F(RendererTest, AnOpaqueBoxHidesWhatLiesWhollyBeneathIt) {
  Image& spot = Put({0, 600}, {10, 10}, kBlue);
  renderer.Draw();
  const size_t bare = window.Device().TextureBytes();
  Image& beneath = Put({0, 0}, {600, 600});
  beneath.sprite = Flag();
  Put({0, 0}, {700, 700}, kGreen);
  Put({0, 0}, {60, 60}).sprite = Flag();
  renderer.Draw();
  EXPECT_EQ(window.Device().TextureBytes(), bare);
  spot.GetNode().anchoredPosition.x = 1;
  renderer.Draw();
  const size_t ready = window.Device().TextureBytes();
  EXPECT_GT(ready, bare);
  Look();
  EXPECT_THAT(ColorAt(0, 100), IsColor(kGreen));

  beneath.GetNode().anchoredPosition.x = 100;
  renderer.Draw();
  EXPECT_EQ(window.Device().TextureBytes(), ready);
  Look();
  EXPECT_THAT(ColorAt(365, 100), IsColor(kRed));
  EXPECT_THAT(ColorAt(300, 100), IsColor(kGreen));
}

// The frame that shows a new scene lets the large pictures of the last one go before it makes its own.
TEST_F(RendererTest, ANewSceneTakesTheRoomOfTheLargePicturesItHides) {
  renderer.Draw();
  const size_t bare = window.Device().TextureBytes();
  Image& last = Put({0, 0}, {600, 600});
  last.sprite = Flag();
  renderer.Draw();
  const size_t withOne = window.Device().TextureBytes();
  ASSERT_GT(withOne, bare);

  last.GetNode().SetActive(false);
  Put({0, 0}, {600, 600}).sprite = Flag();
  renderer.Draw();
  EXPECT_EQ(window.Device().TextureBytes(), withOne);
  Look();
  EXPECT_THAT(ColorAt(0, 100), IsColor(kRed));
}

// Each raster it outgrows goes as the next is made, rather than staying on as if it were still on the screen.
TEST_F(RendererTest, AGrowingPictureHoldsOneLargeRasterAtATime) {
  renderer.Draw();
  const size_t bare = window.Device().TextureBytes();
  Image& image = Put({0, 0}, {500, 500});
  image.sprite = Flag();
  constexpr size_t kLargest = 1000;
  size_t most = 0;
  for (float side = 500; side <= kLargest; side += 40) {
    image.GetNode().sizeDelta = Vec2{side};
    renderer.Draw();
    most = std::max(most, window.Device().TextureBytes() - bare);
  }
  EXPECT_LT(most, 2 * kLargest * kLargest * sizeof(Pixel));
  Look();
  EXPECT_THAT(ColorAt(0, 100), IsColor(kRed));
}

// Each scene fills half a page: the stale rasters of the one before make room for it rather than a second page.
TEST_F(RendererTest, ANewSceneTakesTheRoomOfTheLastOneOnTheSamePage) {
  renderer.Draw();
  const size_t onePage = window.Device().TextureBytes();
  for (int scene = 0; scene < 4; ++scene) {
    Node& holder = Node::Create("Scene", &canvas);
    for (int i = 0; i < 8; ++i) Put({0, 0}, {400, 400}, kWhite, &holder).sprite = Flag();
    renderer.Draw();
    EXPECT_EQ(window.Device().TextureBytes(), onePage) << "scene " << scene;
    EXPECT_EQ(renderer.DrawCalls(), 1);
    holder.Destroy();
    Step();
  }
}

// As when the screen seldom changes, so seldom draws: each scene shows for one frame, and those before it stay hidden.
TEST_F(RendererTest, ScenesHiddenBeforeTheLastFrameMakeRoomOnTheSamePage) {
  renderer.Draw();
  const size_t onePage = window.Device().TextureBytes();
  for (int scene = 0; scene < 6; ++scene) {
    Node& holder = Node::Create("Scene", &canvas);
    for (int i = 0; i < 3; ++i) Put({0, 0}, {400, 400}, kWhite, &holder).sprite = Flag();
    renderer.Draw();
    EXPECT_EQ(window.Device().TextureBytes(), onePage) << "scene " << scene;
    holder.SetActive(false);
  }
}

// Each scene's narrow picture is taller than any shelf so far and opens one of its own, so the page runs out of rows
// with few texels handed out. A new scene then takes the room of the last ones rather than a second page.
TEST_F(RendererTest, ShelvesOfNarrowPicturesMakeRoomOnTheSamePage) {
  // Most of what is handed out stays on show, so the page is not taken to be stale.
  Put({0, 400}, {470, 100}).sprite = Flag();
  renderer.Draw();
  const size_t onePage = window.Device().TextureBytes();
  for (float height : {240, 330, 420, 510, 600, 240}) {
    Image& strip = Put({0, 0}, {10, height});
    strip.sprite = Flag();
    renderer.Draw();
    EXPECT_EQ(window.Device().TextureBytes(), onePage) << "a strip " << height << " high";
    strip.GetNode().Destroy();
    Step();
  }
}

// Pictures that stay on show fill the first page, so the next ones need another: one only as tall as they need, on
// which pictures and plain colour show as they do on the first.
TEST_F(RendererTest, ACrowdedSceneAddsAPageOnlyAsTallAsItNeeds) {
  renderer.Draw();
  const size_t onePage = window.Device().TextureBytes();
  int shown = 0;
  while (window.Device().TextureBytes() == onePage && shown < 200) {
    Put({0, 0}, {200, 200}).sprite = Flag();
    ++shown;
    renderer.Draw();
  }
  ASSERT_GT(window.Device().TextureBytes(), onePage) << "the first page never filled";
  EXPECT_LT(window.Device().TextureBytes() - onePage, onePage / 4);
  Put({0, 0}, {40, 40}, kGreen);
  Look();
  EXPECT_THAT(ColorAt(0, 90), IsColor(kRed));
  EXPECT_THAT(ColorAt(0, -90), IsColor(kBlue));
  EXPECT_THAT(ColorAt(0, 0), IsColor(kGreen));
}

TEST_F(RendererTest, TheAtlasStaysSmallThroughTweensAndChangingPictures) {
  Image& steady = Put({0, 500}, {100, 100});
  steady.sprite = Flag();
  Image& growing = Put({0, 0}, {400, 400});
  growing.sprite = Flag();
  renderer.Draw();
  const size_t onePage = window.Device().TextureBytes();
  for (int frame = 0; frame < 60; ++frame) {
    growing.GetNode().scale = Vec2{frame / 54.f};
    renderer.Draw();
  }
  for (int frame = 0; frame < 40; ++frame) {
    growing.sprite = Flag();
    renderer.Draw();
  }
  EXPECT_EQ(window.Device().TextureBytes(), onePage);
  Look();
  EXPECT_THAT(ColorAt(0, 520), IsColor(kRed));
  EXPECT_THAT(ColorAt(0, 480), IsColor(kBlue));
}

TEST_F(RendererTest, ACameraFilmsItsLayersAroundItsNode) {
  Put({2000, 50}, {100, 100}, kRed).GetNode().layer = "Room";
  Put({2000, -50}, {100, 100}, kGreen);
  Node& mount = Node::Create("Camera", &canvas);
  mount.anchoredPosition = {2000, 0};
  Camera& camera = mount.Add<Camera>();
  camera.orthographicSize = 100 / kCanvasUnitsPerWorldUnit;
  camera.background = Color::Rgb(kBlue);
  camera.layers = {"Room"};
  Put<RawImage>({0, 0}, {400, 400}).texture = camera.targetTexture = std::make_shared<RenderTexture>(64, 64);
  Look();
  EXPECT_THAT(ColorAt(80, 180), IsColor(kRed));
  EXPECT_THAT(ColorAt(120, 100), IsColor(kBlue));
  EXPECT_THAT(ColorAt(0, -100), IsColor(kBlue));

  // Even with its own picture in view, a still scene comes to rest.
  camera.layers.clear();
  mount.anchoredPosition = {0, 0};
  EXPECT_TRUE(renderer.Draw());
  EXPECT_FALSE(renderer.Draw());
}

TEST_F(RendererTest, ABlurPassSpreadsAlongItsAxisOnly) {
  Put({0, 0}, kCanvasSize, 0x000000);
  Put({0, 0}, {200, 200});
  const auto blurred = std::make_shared<RenderTexture>(750, 1334);
  renderer.Blur(renderer.Capture(), blurred, BlurPass::Horizontal, 20);
  shot = renderer.ReadPixels(blurred);
  EXPECT_THAT(ColorAt(0, 0), IsColor(kWhite));
  EXPECT_THAT(ColorAt(105, 0), IsColor(0x4c4c4c));
  EXPECT_THAT(ColorAt(0, 105), IsColor(0x000000));
}

TEST_F(RendererTest, LinesAreRoundTakeMeshEffectsAndFollowTheirPoints) {
  struct Lift : MeshEffect {
    void ModifyMesh(Mesh& mesh) const override {
      for (Vertex& vertex : mesh.vertices) vertex.position.y += 300;
    }
  };
  LineRenderer& line = Put<LineRenderer>({0, 0}, {0, 0}, kRed);
  line.positions = {{-200, 0}, {0, 0}, {0, 0}, {0, -200}};
  line.width = 100 / kCanvasUnitsPerWorldUnit;
  line.GetNode().Add<Lift>();
  Look();
  for (Vec2 on : {Vec2{-100, 45}, Vec2{32, 32}, Vec2{-245, 0}, Vec2{0, -245}})
    EXPECT_THAT(ColorAt(on.x, on.y + 300), IsColor(kRed));
  for (Vec2 off : {Vec2{-100, 55}, Vec2{40, 40}, Vec2{-240, 40}})
    EXPECT_THAT(ColorAt(off.x, off.y + 300), IsColor(kNothing));

  line.positions = {{-200, -100}, {200, -100}};
  Look();
  EXPECT_THAT(ColorAt(150, 200), IsColor(kRed));
  EXPECT_THAT(ColorAt(-100, 345), IsColor(kNothing));
}

TEST_F(RendererTest, AStillLayerShowsWhatItHoldsAndDrawsOnlyChanges) {
  Node& layer = Put({0, 0}, {400, 400}, kWhite).GetNode();
  layer.Require<Image>().color.a = 0;
  layer.Add<StillLayer>();
  Put({-100, 0}, {100, 100}, kRed, &layer);
  Image& overlap = Put({-60, 0}, {100, 100}, kWhite, &layer);
  overlap.color.a = 0.5f;
  Put({0, 300}, {100, 300}, kGreen, &layer);  // Cut at the layer's edge.
  Look();
  EXPECT_THAT(ColorAt(-90, 0), IsColor(0xff8080));
  EXPECT_THAT(ColorAt(0, 190), IsColor(kGreen));
  EXPECT_THAT(ColorAt(0, 210), IsColor(kNothing));
  renderer.Draw();
  EXPECT_FALSE(renderer.Draw()) << "drawn again with nothing changed";

  // Added on top, then changed beneath, then taken away.
  LineRenderer& line = Put<LineRenderer>({0, 0}, {0, 0}, kBlue, &layer);
  line.positions = {{-150, -100}, {150, -100}};
  line.width = 20 / kCanvasUnitsPerWorldUnit;
  Look();
  EXPECT_THAT(ColorAt(0, -100), IsColor(kBlue));
  EXPECT_THAT(ColorAt(-90, 0), IsColor(0xff8080));
  overlap.color = Color::Rgb(kGreen);
  Look();
  EXPECT_THAT(ColorAt(-90, 0), IsColor(kGreen));
  EXPECT_THAT(ColorAt(0, -100), IsColor(kBlue));
  line.GetNode().Destroy();
  Step();
  Look();
  EXPECT_THAT(ColorAt(0, -100), IsColor(kNothing));
  EXPECT_THAT(ColorAt(-130, 0), IsColor(kRed));
}

class WideWindowTest : public RendererTest {
 protected:
  WideWindowTest() : RendererTest(glm::ivec2{975, 667}) {}
};

TEST_F(WideWindowTest, TheCanvasLiesBetweenBars) {
  Put({0, 0}, {5000, 5000}, kGreen);
  Put({0, 0}, {5000, 100}, kRed);
  renderer.Draw();
  const auto windowPixel = [](int x, int y) {
    Pixel pixel;
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
  };
  EXPECT_THAT(windowPixel(299, 333), IsColor(kNothing));
  EXPECT_THAT(windowPixel(300, 333), IsColor(kRed));
  EXPECT_THAT(windowPixel(674, 0), IsColor(kGreen));
  EXPECT_THAT(windowPixel(675, 0), IsColor(kNothing));
  EXPECT_THAT(window.ToScreenPoint({300, 0}), IsAt(0, 1334));
  EXPECT_THAT(window.ToScreenPoint({675, 667}), IsAt(750, 0));
}

using NoWindowTest = WorldTest;

TEST_F(NoWindowTest, CamerasStillEndTheirFramesAndCapturesAreBlank) {
  Renderer& renderer = Service<Renderer>();
  std::shared_ptr<RenderTexture> capture;
  Node::Create("Camera").Add<Camera>().onEndOfRendering.Add(this, [&] { capture = renderer.Capture(); });
  Step();
  ASSERT_TRUE(capture);
  EXPECT_EQ(renderer.ReadPixels(capture).At(10, 10), Pixel{});
  EXPECT_FALSE(renderer.Draw());
  EXPECT_THROW(renderer.SaveScreenshot("never.png"), Error);
}

TEST(PictureTest, GradientsTakeSharesAndPercentagesAlike) {
  for (const char* ends : {R"(x1="0" y1=".5" x2="0" y2="1")", R"(x1="0%" y1="50%" x2="0%" y2="100%")"}) {
    const Picture picture(fmt::format(R"svg(<svg viewBox="0 0 50 50"><defs><linearGradient id="fade" {}>
      <stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#f00"/></linearGradient></defs>
      <rect width="50" height="50" fill="url(#fade)"/></svg>)svg",
                                      ends));
    EXPECT_NEAR(picture.Rasterise(100, 200).At(50, 150).r, 128, 4) << ends;
  }
}

// Large enough to be made in bands on several threads: a slanting stroke runs on across every band's edge without a
// jump, as it does within a band.
TEST(PictureTest, ALargePictureInBandsShowsNoSeam) {
  const Picture picture(
      R"svg(<svg viewBox="0 0 60 90"><path d="M0 0 L60 90" stroke="#33c" stroke-width="3"/></svg>)svg");
  const glm::ivec2 size{600, 900};
  const int bands = Picture::BandsFor(size);
  ASSERT_GT(bands, 1);
  const Bitmap bitmap = picture.Rasterise(size.x, size.y);
  const auto leftEdge = [&](int row) {
    int x = 0;
    while (x < size.x - 1 && bitmap.At(x, row).a < 128) ++x;
    return x;
  };
  for (int row = 1; row < size.y; ++row)
    EXPECT_NEAR(leftEdge(row), leftEdge(row - 1) + 2.f / 3, 1.f) << "row " << row << " of " << bands << " bands";
}

TEST(PictureTest, RefusesWhatHasNoSize) {
  for (const char* svg : {"", "<svg", "<svg/>", R"(<svg viewBox="0 0 0 5"/>)", R"(<svg viewBox="0 0 5"/>)"})
    EXPECT_THROW(Picture{svg}, Error) << svg;
  EXPECT_THAT(Picture("<svg\nviewBox = '-1,-1, 2.5 4'/>").Size(), IsAt(2.5f, 4));
}

// An empty one is left out of the list, so it takes no room on the atlas; anything inside the root counts.
TEST(PictureTest, AnEmptyPictureIsNotDrawn) {
  const auto drawn = [](const char* svg) {
    DrawList list;
    list.Begin({100, 100}, {}, 1);
    list.AddPicture(std::make_shared<Picture>(svg), {{-10, -10}, {10, 10}});
    return list.Result().commands.size();
  };
  EXPECT_EQ(drawn(R"(<svg viewBox="0 0 9 9"/>)"), 0);
  EXPECT_EQ(drawn(R"(<svg viewBox="0 0 9 9">  </svg>)"), 0);
  EXPECT_EQ(drawn(R"(<svg viewBox="0 0 9 9"><!-- a mark --></svg>)"), 1);
  EXPECT_EQ(drawn(R"(<svg viewBox="0 0 9 9"><rect width="9" height="9"/></svg>)"), 1);
}

}  // namespace
}  // namespace Engine
