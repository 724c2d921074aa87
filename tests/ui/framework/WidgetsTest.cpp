/*
 * Puts single widgets on a canvas, feeds them touches, text or time and records what comes out as
 * strings or positions. Touch tests follow the order press, move, release, and the last argument
 * of these calls, where given, is the finger. Callbacks append to local variables, so one final
 * comparison covers both the number and the order of the calls.
 */
#include "core/events/PubSubManager.h"
#include "support/PointerTest.h"
#include "ui/framework/AButton.h"
#include "ui/framework/AText.h"
#include "ui/framework/DragMoveScrollView.h"
#include "ui/framework/SpriteFrameItem.h"

namespace Tolvan {
namespace {

using GameWidgetsTest = PointerTest;

TEST_F(GameWidgetsTest, WiringAButtonReplacesItsCallbackButNotItsListeners) {
  Node& node = Box("Bear", {0, 0}, {100, 100});
  auto& button = node.Add<AButton>();
  std::string calls;
  const auto noteName = [&](Node& clicked) { calls += clicked.name + " "; };
  button.SetClickCallback(this, [&] { calls += "first "; });
  button.onClick.Add(this, [&] { calls += "listener "; });
  // This takes the place of the callback that notes "first", while the listener stays. The first
  // tap therefore gives "listener Bear", and after ResetData has dropped the callback the second
  // gives "listener" alone.
  button.SetClickCallback(this, noteName, node);
  Tap({0, 0});
  button.ResetData();
  Tap({0, 0});
  EXPECT_EQ(calls, "listener Bear listener ");
}

TEST_F(GameWidgetsTest, AButtonSoundsWhereverItIsReleasedUnlessSilentOrBlocked) {
  auto& button = Box("Button", {0, 0}, {100, 100}).Add<AButton>();
  std::vector<std::string> sounds;
  Subscribe(EventId_PlayAudio, this, [&](const std::string& name) { sounds.push_back(name); });

  Press({0, 0});
  // The button reaches 50 units from its centre, so the finger is well outside when it lifts, and
  // the sound still plays.
  MoveTo({300, 0});
  Release();
  button.Sound = ButtonSound::Empty;
  Tap({0, 0});
  button.Sound = ButtonSound::Close;
  Press({0, 0});
  // Input is switched off between press and release, so this release must stay silent although the
  // button has a sound again.
  eventSystem.SetEnabled(false);
  Release();
  EXPECT_THAT(sounds, testing::ElementsAre("click2"));
}

TEST_F(GameWidgetsTest, ATextThatIsTooWideIsCutBetweenCharacters) {
  auto& label = canvas.Add<AText>();
  // The limit is exactly the width of four characters, which must still fit. A fifth forces a cut
  // that leaves room for the dots.
  label.MaxWigth = label.GetTextLength("一二三四");
  label.SetText("一二三四");
  EXPECT_EQ(label.Text(), "一二三四");
  label.SetText("一二三四五");
  EXPECT_EQ(label.Text(), "一二三...");
  // Not even one character fits, so only the dots remain.
  label.MaxWigth = 1;
  label.SetText("一二");
  EXPECT_EQ(label.Text(), "...");
}

TEST_F(GameWidgetsTest, AFlipBookShowsOneImageEveryFifthOfASecond) {
  // A flip book without images has to get through the same waits.
  Node::Create("Empty", &canvas).Add<SpriteFrameItem>();
  Node& book = Node::Create("Book", &canvas);
  for (const char* name : {"a", "b", "c"}) Box(name, {0, 0}, {10, 10}, &book);
  book.Add<SpriteFrameItem>();
  std::string shown;
  // Four turns over three images show that the book starts over: a, b, c and a again.
  for (int i = 0; i < 4; ++i) {
    Wait(0.2f);
    for (const Image* image : book.GetInChildren<Image>()) shown += image->GetNode().name;
  }
  EXPECT_EQ(shown, "abca");
}

TEST_F(GameWidgetsTest, TwoFingersZoomWithoutScrollingAndTheOneLeftScrollsOnWithoutAJump) {
  Node& node = Box("View", {0, 0}, {600, 600});
  Node& content = Box("Content", {0, 0}, {600, 2000}, &node);
  node.Add<DragMoveScrollView>();

  Press({0, 0}, 0);
  MoveTo({0, 20}, 0);
  // The fingers are now 100 apart, at 20 and -80. Moving the first to 70 makes it 150, hence the
  // scale of 1.5.
  Press({0, -80}, 1);
  MoveTo({0, 70}, 0);
  EXPECT_THAT(content.scale, IsAt(1.5f, 1.5f));
  MoveTo({0, 170}, 0);
  EXPECT_THAT(content.scale, IsAt(1.5f, 1.5f)) << "a step past the limit is skipped";

  Release(1);
  // The first move after the second finger lifts only sets a new starting point. The next one,
  // from 180 to 210, scrolls by 30.
  MoveTo({0, 180}, 0);
  EXPECT_THAT(content.anchoredPosition, IsAt(0, 0));
  MoveTo({0, 210}, 0);
  EXPECT_THAT(content.anchoredPosition, IsAt(0, 30));
}

}  // namespace
}  // namespace Tolvan
