/*
 * Drives the event system with simulated fingers and compares the exact order of what the handlers
 * hear. Listeners on the nodes write into one shared list, and Take empties it, so each
 * expectation covers just what happened since the last one. Calls on input alone queue changes
 * within a frame, and a following step delivers them.
 */
#include "engine/input/EventSystem.h"

#include <utility>

#include "engine/ui/Button.h"
#include "support/PointerTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Heard = std::vector<std::string>;

// The list belongs to the fixture. Listen must set the pointer before any event arrives, as Note
// uses it unchecked.
struct Listener : Component {
  void Note(const std::string& what) { heard->push_back(GetNode().name + " " + what); }
  Heard* heard = nullptr;
};

struct Presses : Listener, PointerDownHandler, PointerUpHandler, ClickHandler {
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  // A gesture that is broken off also ends in OnPointerUp, and the cancelled flag alone tells it
  // from a real release.
  void OnPointerUp(const PointerEvent& event) override { Note(event.cancelled ? "let go" : "up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

struct Drags : Listener, BeginDragHandler, DragHandler, EndDragHandler {
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent& event) override { Note(fmt::format("drag {}", event.delta.x)); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
  void OnDragCancelled(const PointerEvent&) override { Note("cancelled"); }
};

struct Visits : Listener, PointerEnterHandler, PointerExitHandler, DropHandler {
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  void OnDrop(const PointerEvent& event) override { Note("drop of " + event.dragged->name); }
};

class EventSystemTest : public PointerTest {
 protected:
  template <class T>
  T& Listen(Node& node) {
    T& listener = node.Add<T>();
    listener.heard = &heard;
    return listener;
  }
  Heard Take() { return std::exchange(heard, {}); }

  Heard heard;
  Node& a = Box("a", {0, 0}, {100, 100});
  Node& b = Box("b", {200, 0}, {100, 100});
};

TEST_F(EventSystemTest, EachKindOfEventFindsItsOwnNearestRunningHandlers) {
  Node& inner = Box("inner", {0, 0}, {50, 50}, &a);
  Listen<Presses>(a);
  Listen<Drags>(a);
  Presses& first = Listen<Presses>(inner);
  Presses& second = Listen<Presses>(inner);

  Press({0, 0});
  MoveTo({20, 0});
  Release();
  // The press stops at inner, where both components hear it, while the drag passes on to a because
  // inner has no drag handler. The drag also costs inner its click.
  EXPECT_THAT(Take(), ElementsAre("inner down", "inner down", "a begin", "a drag 20", "inner up", "inner up", "a end"));

  // With both of its handlers disabled, inner no longer counts and the tap goes to a.
  first.SetEnabled(false);
  second.SetEnabled(false);
  Tap({0, 0});
  EXPECT_THAT(Take(), ElementsAre("a down", "a up", "a click"));
}

TEST_F(EventSystemTest, ADragBeginsPastTenPixelsStepsOnceAFrameWithThatFramesMoveAndEndsAfterTheDrop) {
  Listen<Presses>(a);
  Listen<Drags>(a);
  Listen<Visits>(b);

  Press({0, 0});
  MoveTo({10, 0});
  // Exactly 10 is not yet a drag; 11 is.
  EXPECT_THAT(Take(), ElementsAre("a down"));
  MoveTo({11, 0});
  Step(3);
  input.Move(0, OnScreen({100, 0}));
  MoveTo({200, 0});
  // The first drag carries 11 - 10 = 1, not the whole way from the press. The three still frames
  // add nothing, and the two moves of one frame join into 200 - 11 = 189.
  EXPECT_THAT(Take(), ElementsAre("a begin", "a drag 1", "b enter", "a drag 189"));
  input.Release(0, OnScreen({205, 0}));
  Step();
  EXPECT_THAT(Take(), ElementsAre("a drag 5", "a up", "b drop of a", "a end", "b exit"));
}

// Since a has no drag handler here, distance does not matter: leaving for b and letting go there
// gives no click, but coming back to a before the release does.
TEST_F(EventSystemTest, WithNobodyToDragAClickOnlyNeedsToEndWhereItBegan) {
  Listen<Presses>(a);
  Listen<Presses>(b);

  Press({0, 0});
  MoveTo({200, 0});
  Release();
  EXPECT_THAT(Take(), ElementsAre("a down", "a up"));

  Press({0, 0});
  MoveTo({200, 0});
  MoveTo({40, 0});
  Release();
  EXPECT_THAT(Take(), ElementsAre("a down", "a up", "a click"));
}

TEST_F(EventSystemTest, ABlockEndsTheGestureForGoodWhilePolledInputGoesOn) {
  Listen<Presses>(a);
  Listen<Drags>(a);
  Press({0, 0});
  MoveTo({20, 0});
  Take();

  eventSystem.SetEnabled(false);
  // Nothing steps between the block and this check, so the handlers are told at once, inside
  // SetEnabled.
  EXPECT_THAT(Take(), ElementsAre("a let go", "a cancelled"));
  Press({0, 0}, 1);
  EXPECT_EQ(input.TouchCount(), 2);

  eventSystem.SetEnabled(true);
  MoveTo({40, 0});
  Release(0);
  Release(1);
  // Neither finger is taken up again: one had its gesture broken off, the other was pressed during
  // the block.
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(EventSystemTest, AHandlerMayBlockInputOrDestroyItsNodeInTheMiddleOfAGesture) {
  a.Add<Button>().onClick.Add(this, [this] { eventSystem.SetEnabled(false); });
  Listen<Presses>(b);
  Press({0, 0}, 0);
  Press({200, 0}, 1);
  // This release waits for the step of the next one, so both fingers lift in one frame. The click
  // on a then blocks input before b's turn, and b hears "let go" instead of "up".
  input.Release(0);
  Release(1);
  EXPECT_THAT(Take(), ElementsAre("b down", "b let go"));

  eventSystem.SetEnabled(true);
  Listen<Drags>(b);
  Press({200, 0});
  MoveTo({220, 0});
  Take();
  // The drag has begun by now, so the event system must forget a dragged node that is gone.
  b.Destroy();
  MoveTo({240, 0});
  Release();
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(EventSystemTest, FingersAreIndependentUnlessMultiTouchIsOff) {
  Listen<Presses>(a);
  Listen<Presses>(b);
  const auto pressBoth = [this] {
    Press({0, 0}, 0);
    Press({200, 0}, 1);
    Release(1);
    Release(0);
    return Take();
  };
  EXPECT_THAT(pressBoth(), ElementsAre("a down", "b down", "b up", "b click", "a up", "a click"));
  input.multiTouchEnabled = false;
  // With multi-touch off, the second finger is ignored from press to release.
  EXPECT_THAT(pressBoth(), ElementsAre("a down", "a up", "a click"));
}

TEST_F(EventSystemTest, ClicksThatComeTogetherTakeAFrameEach) {
  Listen<Presses>(a);
  Listen<Presses>(b);
  for (Vec2 place : {Vec2(0, 0), Vec2(200, 0), Vec2(0, 0)}) {
    input.Press(0, OnScreen(place));
    input.Release(0);
  }
  Step();
  // The first step delivers all three presses but just the first release with its click. The
  // second release follows a frame later, and the third is still due when the block turns it into
  // "let go".
  EXPECT_THAT(Take(), ElementsAre("a down", "a up", "a click", "b down", "a down"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("b up", "b click"));
  eventSystem.SetEnabled(false);
  EXPECT_THAT(Take(), ElementsAre("a let go"));
}

}  // namespace
}  // namespace Engine
