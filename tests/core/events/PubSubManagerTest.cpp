/*
 * Publishes messages on the bus and checks that handlers hear nothing until a later Step or Wait
 * runs a frame. Most handlers append a mark to `heard`, so one comparison covers who was called,
 * how often and in which order. What goes wrong during delivery is collected in `errors`, and the
 * tests that expect an error take it out and match its text.
 */
#include "core/events/PubSubManager.h"

#include "core/AComponent.h"
#include "core/ComponentFindUtil.h"
#include "core/timers/TimerManager.h"
#include "support/WorldTest.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Listener : AComponent {
  using AComponent::Subscribe;
  void Count() { ++calls; }
  void Add(int amount) { calls += amount; }
  void DestroyView() override { Publish("goodbye"); }
  int calls = 0;
};

class PubSubManagerTest : public WorldTest {
 protected:
  void Note(EventId id, const std::string& mark) {
    // The mark is copied into the handler, which runs long after the caller's temporary string is
    // gone.
    Subscribe(id, this, [this, mark] { heard += mark; });
  }
  static Listener& MakeListener() { return Node::Create("Listener").Add<Listener>(); }
  std::string heard;
};

TEST_F(PubSubManagerTest, DeliversInOrderInTheNextStepIncludingWhatHandlersAdd) {
  Subscribe("a", this, [this] {
    Publish("c");
    Note("a", "late ");
  });
  Note("a", "a ");
  Note("b", "b ");
  Note("c", "c");
  Publish("a");
  Publish("b");
  EXPECT_EQ(heard, "");
  Step();
  // The handler added while "a" is being delivered still gets that message, after those before it.
  // "c" is queued behind "b", so it comes last but within the same step.
  EXPECT_EQ(heard, "a late b c");
}

TEST_F(PubSubManagerTest, RefusesOnlyTheSameHandlerTwice) {
  Listener& listener = MakeListener();
  listener.Subscribe("x", &Listener::Add);
  listener.Subscribe("x", &Listener::Count);
  listener.Subscribe("x", &Listener::Add);
  EXPECT_THAT(errors.Take(), ElementsAre("相同订阅=====x"));
  Publish("x", 10);
  Step();
  // Add gives 10 and Count gives 1; a second Add would have made it 21.
  EXPECT_EQ(listener.calls, 11);
}

TEST_F(PubSubManagerTest, RemovalsDuringDeliverySkipNobodyElse) {
  Object first, third;
  Subscribe("x", &first, [&] {
    heard += "1";
    Unsubscribe(first);
    // The third handler has not had its turn yet, so removing it here must keep "3" out even for
    // the current message.
    PubSubManager::instance().unRegister("x", third.Id());
  });
  Note("x", "2");
  Subscribe("x", &third, [&] { heard += "3"; });
  Note("x", "4");
  Publish("x");
  Publish("x");
  Step();
  // The first message gives 1, 2 and 4, and the second, with two handlers left, gives 2 and 4.
  EXPECT_EQ(heard, "12424");
}

TEST_F(PubSubManagerTest, HandlersGetTheFormTheyAskForAndDeadObjectsReadAsNull) {
  Subscribe("node", this, [this](Node* node) { heard += node ? node->name : "null"; });
  Subscribe("node", this, [this](Node&) { heard += "! "; });
  Subscribe("text", this, [this](const std::string& text) { heard += text; });
  Subscribe("text", this, [this](std::optional<int> number) { heard += std::to_string(number.value_or(0)); });
  Node& doomed = Node::Create("doomed");
  Publish("node", Ref(Node::Create("kept")));
  Publish("node", doomed);
  // Destroyed between publishing and delivery: the pointer handler then gets null, while the
  // reference handler cannot be called and is logged as skipped.
  doomed.Destroy();
  Publish("text", " hi");
  Publish("text", 7);
  Step();
  EXPECT_EQ(heard, "kept! null hi07");
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("skipped")));
}

TEST_F(PubSubManagerTest, AThrowingHandlerLeavesLaterMessagesForTheNextFrame) {
  Subscribe("a", this, [] { throw Error("broken"); });
  Note("b", "b");
  Publish("a");
  Publish("b");
  // The throw ends delivery for the first frame, so "b" needs the second one.
  Step(2);
  EXPECT_EQ(heard, "b");
  EXPECT_THAT(errors.Take(), ElementsAre("broken"));
}

TEST_F(PubSubManagerTest, AComponentTakesAlongWhatWasFiledUnderItsId) {
  Listener& listener = MakeListener();
  Node& root = listener.GetNode();
  Node& child = Node::Create("Child", &root);
  EXPECT_EQ(ComponentFindUtil::Find("Child", root), &child);
  EXPECT_EQ(ComponentFindUtil::GetCache("Child", root), &child);
  // The callback belongs to the test, which lives on; only the listener's ID it is filed under can
  // make it go.
  PubSubManager::instance().Register("x", listener.Id(), {this, [this] { heard += "bus"; }});
  TimerManager::instance().Register(0.1f, listener.Id(), {this, [this] { heard += "timer"; }});
  Note("goodbye", "bye");
  listener.Destroy();
  Publish("x");
  Wait(0.2f);
  EXPECT_EQ(heard, "bye");
  EXPECT_EQ(ComponentFindUtil::GetCache("Child", root), nullptr);
}

TEST_F(PubSubManagerTest, ShutdownMakesNoService) {
  MakeListener();
  // The listener publishes from DestroyView, so the bus is used in the middle of the teardown.
  world.reset();
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace Tolvan
