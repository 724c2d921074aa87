/*
 * Builds small node trees, many of them from JSON, and checks how nodes and their components are
 * created, wired, moved and destroyed. Probes write a line to a journal service as each lifecycle
 * hook runs, so the tests can compare the exact order of events. The journal must exist before a
 * tree is built, or the early lines are lost.
 */
#include "support/WorldTest.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Journal {
  std::vector<std::string> lines;
};

// Empties the journal as it reads it, so each check sees only what happened since the last one.
std::vector<std::string> TakeJournal() { return std::exchange(Service<Journal>().lines, {}); }

class Probe : public Component {
 public:
  static void Describe(ClassInfo& info) {
    Component::Describe(info);
    info.Field("partner", &Probe::partner);
    info.Field("onPoke", &Probe::onPoke);
    info.Field("needs", &Probe::needs);
    info.Operation("Poke", &Probe::Poke);
  }

  Ref<Probe> partner;
  Event<> onPoke;
  std::string needs;
  Vec2 positionAtCreation;

 private:
  void Note(const std::string& what) {
    // With no journal in the world the probe stays silent.
    if (auto* journal = World::Current().FindService<Journal>()) journal->lines.push_back(GetNode().name + " " + what);
  }
  void Poke(Node& sender) { Note("poked by " + sender.name); }
  void OnCreate() override {
    positionAtCreation = GetNode().Position();
    // Comes before the note, so a probe whose need is not met leaves no "create" line.
    Require(needs);
    Note("create");
  }
  void OnFirstFrame() override { Note("first"); }
  void OnDestroy() override { Note("destroy"); }
};
REGISTER_COMPONENT(Probe);

class NodeTest : public WorldTest {
 protected:
  NodeTest() { Service<Journal>(); }

  Node& BuildFamily() {
    return Build(R"({"name": "Root", "at": [10, 0], "scale": 2, "components": {"Probe": {"partner": "Hidden"}},
      "children": [
        {"name": "Shown", "at": [1, 1], "components": {"Probe": {}}},
        {"name": "Hidden", "active": false, "components": {"Probe": {"partner": "Shown"}}}]})");
  }
};

TEST_F(NodeTest, CreationRunsParentFirstOnAWholeTreeAndWaitsForHiddenNodes) {
  Node& root = BuildFamily();
  EXPECT_THAT(TakeJournal(), ElementsAre("Root create", "Shown create"));
  // The parent's place and scale already count during creation: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
  EXPECT_THAT(root.Require<Probe>("Shown").positionAtCreation, IsAt(12, 2));
  // References resolve to and through Hidden, though its probe is not created yet.
  EXPECT_EQ(root.Require<Probe>().partner->partner.Get(), &root.Require<Probe>("Shown"));
  EXPECT_EQ(root.GetInChildren<Probe>().size(), 2u);

  // Disabled before its first frame, so Shown leaves no "first" line below.
  root.Require<Probe>("Shown").SetEnabled(false);
  root.Child(1).SetActive(true);
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("Hidden create", "Root first", "Hidden first"));
}

TEST_F(NodeTest, DestroyedThingsAreGoneAtOnce) {
  Node& root = BuildFamily();
  const Ref<Probe> shown = root.Require<Probe>("Shown"), hidden = root.Require<Probe>("Hidden");
  TakeJournal();
  root.Destroy();
  root.Destroy();
  EXPECT_FALSE(shown || hidden);
  EXPECT_TRUE(world->Roots().empty());
  Step();
  // The second Destroy adds no lines, and Hidden, never created, has none.
  EXPECT_THAT(TakeJournal(), ElementsAre("Root destroy", "Shown destroy"));
}

TEST_F(NodeTest, ReparentingKeepsTheWorldTransformAndAppendsLast) {
  Node& root = BuildFamily();
  root.angle = 90;
  root.scale.x = -2;
  root.sizeDelta = {100, 100};
  Node& guest = Node::Create("Shown");
  guest.anchorMax = {1, 1};
  guest.anchoredPosition = {3, 4};
  guest.sizeDelta = {5, 6};
  guest.angle = 30;
  const Transform before = guest.WorldTransform();

  guest.SetParent(&root);
  // Index 2 follows the two built children, one of which has the same name.
  EXPECT_EQ(&root.Child(2), &guest);
  EXPECT_THAT(guest.Position(), IsAt(3, 4));
  EXPECT_THAT(guest.Size(), IsAt(5, 6));
  EXPECT_THAT(guest.WorldTransform().xAxis, IsAt(before.xAxis.x, before.xAxis.y));
  // A node cannot go beneath its own descendant.
  EXPECT_THROW(root.SetParent(&guest), Error);
}

TEST_F(NodeTest, ScaleZeroGivesNoNaN) {
  Node& root = BuildFamily();
  root.scale = {0, 0};
  Node& child = root.Child(0);
  child.SetPosition({5, 5});
  // A zero scale cannot be inverted, so the child keeps its old local position.
  EXPECT_THAT(child.LocalPosition(), IsAt(1, 1));
  EXPECT_THAT(child.WorldToLocal({5, 5}), IsAt(0, 0));
}

TEST_F(NodeTest, MistakesAreLoggedByNameAndTheRestIsBuilt) {
  Node& root = Build(R"({"name": "Root", "source": "a.yaml:3",
    "components": {"Nonsense": {}, "Probe": {"colour": 1, "onPoke": "Prod", "needs": "Items/Bear"}},
    "children": [{"name": "Button", "components": {"Probe": {"onPoke": "Poke"}}}]})");
  EXPECT_THAT(errors.Take(), ElementsAre(AllOf(HasSubstr("a.yaml:3"), HasSubstr("Nonsense")), HasSubstr("colour"),
                                         HasSubstr("Prod"), AllOf(HasSubstr("Items/Bear"), HasSubstr("Root"))));
  root.Require<Probe>("Button").onPoke();
  // Root has no "create" line because its unmet need ended OnCreate early.
  EXPECT_THAT(TakeJournal(), ElementsAre("Button create", "Button poked by Button"));
}

}  // namespace
}  // namespace Engine
