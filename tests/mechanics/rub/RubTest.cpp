#include "mechanics/rub/Rub.h"

#include "support/MechanicTest.h"

using namespace Tolvan;

namespace {

// An opaque cover of 100 x 100 under a brush of radius 10.
class RubTest : public MechanicTest {
 protected:
  RubTest() {
    Bitmap pixels(100, 100);
    std::ranges::fill(pixels.pixels, Pixel{1, 2, 3, 255});
    cover.texture = source = std::make_shared<Texture>(pixels);
    rub.uiTex = cover;
    rub.brushSize = 10;
    rub.eraserStartEvent = Count(starts);
    rub.eraserEndEvent = Count(ends);
    coverNode.SetActive(true);
  }

  Node& HiddenCover() {
    Node& node = Node::Create("Cover", &canvas);
    node.SetSize(Vec2{100});
    node.SetActive(false);
    return node;
  }
  bool IsClear(int x, int y) const { return cover.texture->GetPixel(x + 50, y + 50).a == 0; }
  void Stamp(Vec2 point) { rub.CheckPoint(point + kCanvasSize / 2.f); }

  Node& coverNode = HiddenCover();
  RawImage& cover = coverNode.Add<RawImage>();
  Rub& rub = coverNode.Add<Rub>();
  std::shared_ptr<Texture> source;
  int starts = 0, ends = 0;
};

TEST_F(RubTest, ClearsFromAStrokesSecondStepAndNeverJoinsTwoStrokes) {
  Press({-45, 30});
  MoveTo({-30, 30});
  EXPECT_EQ(starts, 0);
  MoveTo({30, 30});
  Release();
  Press({45, -30});
  MoveTo({30, -30});
  MoveTo({-30, -30});

  EXPECT_EQ(starts, 1);
  for (int x : {-30, 0, 30}) EXPECT_TRUE(IsClear(x, 30) && IsClear(x, -30) && !IsClear(x, 0)) << x;
  EXPECT_EQ(source->GetPixel(50, 80).a, 255);
}

TEST_F(RubTest, StampsOnlyFromInsideAndDoesNotWrapRoundAnEdge) {
  Stamp({51, 0});
  EXPECT_FALSE(rub.isStartEraser || IsClear(49, 0));
  Stamp({49, 49});
  EXPECT_TRUE(IsClear(49, 49));
  EXPECT_FALSE(IsClear(-50, 49) || IsClear(49, -50) || IsClear(41, 41));
}

TEST_F(RubTest, CountsEachTexelOnceAndEndsOnce) {
  // One stamp clears just over 3 %.
  rub.rate = 6;
  for (int i = 0; i < 5; ++i) Stamp({0, 0});
  Wait(1);
  EXPECT_EQ(ends, 0);

  Stamp({30, 0});
  Wait(0.2f);
  EXPECT_FALSE(coverNode.IsActive());
  Stamp({-30, 0});
  Wait(1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(IsClear(-30, 0));
}

TEST_F(RubTest, BearsAMissingCover) {
  thing.Add<Rub>().CheckPoint(kCanvasSize / 2.f);
  Stamp({0, 0});
  rub.rate = 1;
  cover.Destroy();
  Stamp({30, 0});
  Wait(0.2f);
  EXPECT_EQ(ends, 1);
}

}  // namespace
