/*
 * Rubs holes into a cover's texture and checks which texels go, when the rubbing starts and when
 * enough is gone for it to end. Strokes come from simulated fingers, while Stamp puts the brush
 * down at one point directly. The share that counts depends on the subject under the cover, or on
 * the cover's own opaque texels if there is no subject. The end is looked for a moment after
 * stamping, so tests wait before they read the counters.
 */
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
    // The original is kept as well, to show that rubbing leaves the shared texture alone.
    cover.texture = source = std::make_shared<Texture>(pixels);
    rub.uiTex = cover;
    rub.brushSize = 10;
    rub.eraserStartEvent = Count(starts);
    rub.eraserEndEvent = Count(ends);
    // Shown last, so that Rub first becomes active with its texture, brush and callbacks in place.
    coverNode.SetActive(true);
  }

  Node& HiddenCover() {
    Node& node = Node::Create("Cover", &canvas);
    node.SetSize(Vec2{100});
    node.SetActive(false);
    return node;
  }
  Node& Subject(Vec2 at, Vec2 size) {
    Node& node = Node::Create("Subject", &canvas);
    node.anchoredPosition = at;
    node.SetSize(size);
    return node;
  }
  // Points count from the cover's middle and texels from its corner, so (0, 30) reads texel (50,
  // 80). Valid coordinates run from -50 to 49.
  int Alpha(int x, int y) const { return cover.texture->GetPixel(x + 50, y + 50).a; }
  bool IsClear(int x, int y) const { return Alpha(x, y) == 0; }
  // CheckPoint counts from the canvas corner, hence the half canvas added.
  void Stamp(Vec2 point) { rub.CheckPoint(point + kCanvasSize / 2.f); }
  // Stamps every few texels over a square and reports whether that finished the cover.
  bool RubsAway(Vec2 centre, float side) {
    // Steps of 4 under a radius of 10 leave no gaps, but the brush also clears up to 10 units
    // outside the square.
    for (float y = -side / 2; y <= side / 2; y += 4)
      for (float x = -side / 2; x <= side / 2; x += 4) Stamp(centre + Vec2{x, y});
    Wait(0.2f);
    // The counter is never reset, so within a test a call that expects false must come before the
    // one that expects true.
    return ends > 0;
  }

  // Order matters here: the node must exist before its components, and all three before the
  // constructor's body uses them.
  Node& coverNode = HiddenCover();
  RawImage& cover = coverNode.Add<RawImage>();
  Rub& rub = coverNode.Add<Rub>();
  std::shared_ptr<Texture> source;
  int starts = 0, ends = 0;
};

TEST_F(RubTest, ClearsFromAStrokesSecondStepAndNeverJoinsTwoStrokes) {
  Press({-45, 30});
  MoveTo({-30, 30});
  // The first move of a stroke clears nothing yet; the second clears from where the first ended.
  EXPECT_EQ(starts, 0);
  MoveTo({30, 30});
  Release();
  Press({45, -30});
  MoveTo({30, -30});
  MoveTo({-30, -30});

  EXPECT_EQ(starts, 1);
  // The strokes run at heights 30 and -30. A join between them would have crossed height 0.
  for (int x : {-30, 0, 30}) EXPECT_TRUE(IsClear(x, 30) && IsClear(x, -30) && !IsClear(x, 0)) << x;
  EXPECT_EQ(source->GetPixel(50, 80).a, 255);
}

TEST_F(RubTest, StampsOnlyFromInsideAndDoesNotWrapRoundAnEdge) {
  // One unit outside the cover, though a radius of 10 would reach texels inside.
  Stamp({51, 0});
  EXPECT_FALSE(rub.isStartEraser || IsClear(49, 0));
  // At the corner the brush hangs over two edges, and the part outside must not turn up in the
  // opposite column or row. (41, 41) is about 11.3 away, just beyond the radius.
  Stamp({49, 49});
  EXPECT_TRUE(IsClear(49, 49));
  EXPECT_FALSE(IsClear(-50, 49) || IsClear(49, -50) || IsClear(41, 41));
}

TEST_F(RubTest, AQuickStrokeLeavesASolidTrackWithASoftRim) {
  rub.brushSize = 4;
  Press({-45, 0});
  MoveTo({-30, 0});
  // One move of 75 units with a radius of 4 has to be filled in with stamps between its ends.
  MoveTo({45, 0});
  for (int x = -30; x <= 45; ++x) EXPECT_TRUE(IsClear(x, 0)) << x;

  rub.brushSize = 10;
  Stamp({0, -30});
  EXPECT_EQ(Alpha(0, -30), 0);
  EXPECT_GT(Alpha(7, -30), 0);
  EXPECT_LT(Alpha(7, -30), 200);
  EXPECT_EQ(Alpha(11, -30), 255);
}

TEST_F(RubTest, ASlowStrokeThatTurnsFastStaysOnItsPath) {
  Press({-40, -40});
  for (float y = -39; y <= 40; y += 1) MoveTo({-40, y});
  // A shortcut from an earlier point of the stroke to this one would cut across the inside of the
  // corner, where the two texels below are checked.
  MoveTo({40, 40});
  EXPECT_TRUE(IsClear(0, 40));
  EXPECT_FALSE(IsClear(-20, 0) || IsClear(0, 0));
}

TEST_F(RubTest, JudgesTheShareOverWhatTheCoverHides) {
  // A box that the cover hides a twenty-fifth of the cover with.
  rub.rate = 60;
  rub.subject = Subject({30, 30}, Vec2{20});
  rub.subject->Add<Image>();
  // This clears over a quarter of the cover but stops at x = 15, short of the box, which begins at
  // 20.
  EXPECT_FALSE(RubsAway({-20, -20}, 50));
  EXPECT_TRUE(RubsAway({30, 30}, 20));
}

TEST_F(RubTest, JudgesAPictureByWhatItDraws) {
  // The subject's left half is see-through, so only the cover over its right half counts.
  Bitmap half(40, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 20; x < 40; ++x) half.At(x, y) = {0, 0, 0, 255};
  rub.rate = 90;
  rub.subject = Subject({-20, 0}, Vec2{40});
  rub.subject->Add<RawImage>().texture = std::make_shared<Texture>(half);
  // Reaches only to x = -10, while the half that counts runs from -20 to 0.
  EXPECT_FALSE(RubsAway({-30, 0}, 20));
  EXPECT_TRUE(RubsAway({-10, 0}, 40));
}

TEST_F(RubTest, JudgesASubjectThatTheStartBringsOut) {
  rub.rate = 90;
  rub.subject = Subject({30, 30}, Vec2{20});
  rub.subject->Add<Image>();
  rub.subject->SetActive(false);
  // The subject is hidden until the first stamp, so what counts must be settled after this event
  // has run.
  rub.eraserStartEvent = {this, [this] { rub.subject->SetActive(true); }};
  EXPECT_TRUE(RubsAway({30, 30}, 20));
}

TEST_F(RubTest, WithoutASubjectCountsOnlyWhatHidesAnything) {
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 50; ++x) cover.texture->SetPixel(x, y, {});
  EXPECT_FALSE(RubsAway({-25, 0}, 50));
  EXPECT_TRUE(RubsAway({25, 0}, 100));
}

TEST_F(RubTest, CountsEachTexelOnceAndEndsOnce) {
  // One stamp clears nearly 2 %.
  rub.rate = 3;
  // Five stamps on one spot still count as nearly 2 %, below the rate of 3. A stamp elsewhere
  // brings it to nearly 4 %.
  for (int i = 0; i < 5; ++i) Stamp({0, 0});
  Wait(1);
  EXPECT_EQ(ends, 0);

  Stamp({30, 0});
  Wait(0.2f);
  EXPECT_FALSE(coverNode.IsActive());
  // The cover is hidden by now, so a late stamp neither clears anything nor ends the rubbing
  // again.
  Stamp({-30, 0});
  Wait(1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(IsClear(-30, 0));
}

TEST_F(RubTest, BearsAMissingCover) {
  thing.Add<Rub>().CheckPoint(kCanvasSize / 2.f);
  Stamp({0, 0});
  // The stamp before has already cleared more than 1 %, so the end is due even though the cover is
  // destroyed next.
  rub.rate = 1;
  cover.Destroy();
  Stamp({30, 0});
  Wait(0.2f);
  EXPECT_EQ(ends, 1);
}

}  // namespace
