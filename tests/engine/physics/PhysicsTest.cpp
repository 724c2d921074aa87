/*
 * Runs small scenes through the physics step and checks what listeners hear and where bodies end
 * up. Solid builds a node with a collider and a listener, Target turns that into a trigger, and
 * Item adds a kinematic body. Listeners collect what they hear until Heard takes it, so an
 * expectation covers the steps since the last look. Places follow from the sizes: a solid of size
 * 1 reaches 0.5 to each side of its position.
 */
#include "engine/physics/Contacts.h"
#include "engine/physics/Raycast.h"
#include "support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Listener : Component, TriggerHandler, CollisionHandler {
  void OnTriggerEnter(Collider& other) override { Note("enter", other.Name()); }
  void OnTriggerExit(Collider& other) override { Note("exit", other.Name()); }
  void OnCollisionEnter(const Collision& other) override { Note("hit", other.node.name); }
  void OnTriggerStay(Collider& other) override {
    Note("stay", other.Name());
    // Hiding the other side in the middle of the reports tests that the step copes with nodes that
    // go inactive under it.
    if (hidesOthers) other.GetNode().SetActive(false);
  }
  void Note(const std::string& what, const std::string& who) { heard.push_back(what + " " + who); }
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  bool hidesOthers = false;
};

class PhysicsTest : public WorldTest {
 protected:
  // Sizes and places are world units.
  template <class Shape = BoxCollider>
  static Node& Solid(std::string name, Vec2 at, Vec2 size = Vec2{1}, Node* parent = nullptr) {
    Node& node = Node::Create(std::move(name), parent);
    node.SetSize(size);
    node.SetPosition(at);
    node.Add<Shape>();
    node.Add<Listener>();
    return node;
  }
  template <class Shape = BoxCollider>
  static Node& Target(std::string name, Vec2 at) {
    Node& node = Solid<Shape>(std::move(name), at);
    // Asking for the base type finds whichever shape Solid has added.
    node.Require<Collider>().isTrigger = true;
    return node;
  }
  static Node& Item(std::string name, Vec2 at) {
    Node& node = Target(std::move(name), at);
    node.Add<RigidBody>().type = BodyType::Kinematic;
    return node;
  }
  static std::vector<std::string> Heard(Node& node) { return node.Require<Listener>().Take(); }
};

TEST_F(PhysicsTest, AnOverlapIsReportedToBothSidesInTheVeryNextStepAndNeedsABody) {
  Node &bowl = Target("Bowl", {0, 0}), &cloth = Target("Cloth", {0, -0.9f}), &egg = Item("Egg", {5, 0});
  Step();
  egg.SetPosition({0.5f, 0.5f});
  Step(2);
  // Stay comes in the same step as enter, hence two of them after two steps. Cloth overlaps Bowl
  // as well, from -0.5 to -0.4, but neither has a body, so that pair is never reported.
  EXPECT_THAT(Heard(bowl), ElementsAre("enter Egg", "stay Egg", "stay Egg"));
  EXPECT_THAT(Heard(egg), ElementsAre("enter Bowl", "stay Bowl", "stay Bowl"));
  EXPECT_THAT(Heard(cloth), IsEmpty());

  egg.Require<RigidBody>().simulated = false;
  Step(2);
  EXPECT_THAT(Heard(bowl), ElementsAre("exit Egg"));
  // Cloth has no body of its own and now counts as part of Egg's. Egg's listener therefore hears
  // of Bowl although its own collider is off.
  cloth.SetParent(&egg);
  egg.Require<RigidBody>().simulated = true;
  egg.Require<Collider>().SetEnabled(false);
  Step();
  EXPECT_THAT(Heard(bowl), ElementsAre("enter Cloth", "stay Cloth"));
  EXPECT_THAT(Heard(egg), testing::Contains("stay Bowl"));
  egg.Destroy();
  Step(2);
  // A pair that ends because one side was destroyed gives no exit.
  EXPECT_THAT(Heard(bowl), IsEmpty());
}

TEST_F(PhysicsTest, ABodyOrAListenerThatComesOrGoesLaterCountsFromTheNextStep) {
  Node &bowl = Target("Bowl", {0, 0}), &egg = Target("Egg", {0.5f, 0});
  // Pea brings a body into the world but is far out of reach, so the first step has nothing to
  // report.
  Item("Pea", {5, 0});
  Step();
  EXPECT_THAT(Heard(bowl), IsEmpty());

  RigidBody& body = egg.Add<RigidBody>();
  body.type = BodyType::Kinematic;
  Listener& late = bowl.Add<Listener>();
  Step();
  EXPECT_THAT(Heard(bowl), ElementsAre("enter Egg", "stay Egg"));
  EXPECT_THAT(late.Take(), ElementsAre("enter Egg", "stay Egg"));

  late.Destroy();
  body.Destroy();
  Step(2);
  EXPECT_THAT(Heard(bowl), ElementsAre("exit Egg"));
}

TEST_F(PhysicsTest, WhatWasJustDroppedComesBeforeWhatBobsThere) {
  Node &bowl = Target("Bowl", {0, 0}), &pea = Item("Pea", {0.9f, 0}), &egg = Item("Egg", {5, 0});
  Step(2);
  egg.SetPosition({-0.9f, 0});
  Step();
  // Drops what was heard so far, so that the order of one single step is compared.
  Heard(bowl);
  // Pea was there first and merely bobs by 0.005. That must not make it the newest, so Egg still
  // comes before it.
  pea.anchoredPosition.y += 0.005f;
  Step();
  EXPECT_THAT(Heard(bowl), ElementsAre("stay Egg", "stay Pea"));
}

TEST_F(PhysicsTest, AHiddenSideStillHearsItsPairButLaterPairsAreDropped) {
  Node &egg = Item("Egg", {0, 0}), &bowl = Target("Bowl", {0.9f, 0}), &pan = Target("Pan", {-0.9f, 0});
  // Egg and Bowl hide each other. Both end up inactive, so the side hidden first was still called.
  // Pan's pair comes later and is dropped whole, without even an enter.
  egg.Require<Listener>().hidesOthers = bowl.Require<Listener>().hidesOthers = true;
  Step();
  EXPECT_FALSE(egg.IsActive() || bowl.IsActive());
  EXPECT_THAT(Heard(pan), IsEmpty());
}

TEST_F(PhysicsTest, AConcavePolygonFollowsMirroringAndVanishesAtScaleZero) {
  Node &hook = Target<PolygonCollider>("Hook", {0, 0}), &probe = Item("Probe", {2.5f, 2.5f});
  hook.Require<PolygonCollider>().SetPaths(
      {{{0, 0}, {0, 4}, {1, 4}, {1, 1}, {4, 1}, {4, 0}, {2, 0}}, {{2, 2}, {3, 3}, {3, 3}}, {}});
  Step();
  EXPECT_THAT(Heard(probe), IsEmpty());
  // Mirrored, the foot of the L covers x from -4 to 0 and y from 0 to 1, and the probe at -3.5,
  // 0.5 lies within it.
  hook.scale.x = -1;
  probe.SetPosition({-3.5f, 0.5f});
  Step();
  hook.scale = Vec2{0};
  probe.SetPosition({0, 0});
  Step();
  EXPECT_THAT(Heard(probe), ElementsAre("enter Hook", "stay Hook", "exit Hook"));
}

TEST_F(PhysicsTest, EveryShapeComesToRestOnTheGroundAndTheCollisionNamesItsBody) {
  Node& ground = Solid("Ground", {0, -0.5f}, {20, 1});
  Node& canvas = Node::Create("Canvas");
  // A size of 100 becomes 1 world unit here, and the negative x also tests mirrored shapes. Each
  // shape is 1 high, so its body rests at 0.5 above the ground's top at 0.
  canvas.scale = Vec2{-0.01f, 0.01f};
  std::vector<Node*> bodies;
  for (float x : {-4.f, 0.f, 4.f}) {
    bodies.push_back(&Node::Create("Body", &canvas));
    bodies.back()->SetPosition({x, 2});
    bodies.back()->Add<RigidBody>().mass = 5;
  }
  Solid<BoxCollider>("Box", {-4, 2}, {100, 100}, bodies[0]);
  Solid<CircleCollider>("Ball", {0, 2}, {100, 100}, bodies[1]);
  Solid<CapsuleCollider>("Fish", {4, 2}, {200, 100}, bodies[2]);
  Wait(3);
  for (Node* body : bodies) EXPECT_NEAR(body->Position().y, 0.5f, 0.03f);
  // The colliders sit on children, but the collision names the node that has the body.
  EXPECT_THAT(Heard(ground), ElementsAre("hit Body", "hit Body", "hit Body"));
}

// Resting bodies sleep; each of these must still wake them.
TEST_F(PhysicsTest, ARestingBodyStillAnswersEverythingThatChangesAroundIt) {
  const std::vector<std::pair<std::string, std::function<void(Node & ground, Node & box)>>> disturbances = {
      {"its support goes", [](Node& ground, Node&) { ground.SetActive(false); }},
      {"its support shrinks",
       [](Node& ground, Node&) {
         // The ground's top drops from 0 to -0.45, so the box falls by 0.45, more than the 0.3
         // asked for below.
         ground.scale = {1, 0.1f};
       }},
      {"its support moves",
       [](Node& ground, Node&) {
         ground.SetPosition({30, -0.5f});
       }},
      {"its gravity turns", [](Node&, Node& box) { box.Require<RigidBody>().gravityScale = -1; }},
      {"it is pushed",
       [](Node&, Node& box) {
         box.Require<RigidBody>().velocity = {0, 10};
       }},
  };
  // Each disturbance gets a fresh pair that has come to rest, and the step at the end clears the
  // old one away.
  for (const auto& [disturbance, disturb] : disturbances) {
    Node& ground = Solid("Ground", {0, -0.5f}, {20, 1});
    Node& box = Solid("Box", {0, 0.5f});
    box.Add<RigidBody>();
    Wait(3);
    ASSERT_NEAR(box.Position().y, 0.5f, 0.03f);
    disturb(ground, box);
    Wait(0.5f);
    EXPECT_GT(std::abs(box.Position().y - 0.5f), 0.3f) << disturbance;
    ground.Destroy();
    box.Destroy();
    Step();
  }
}

TEST_F(PhysicsTest, ABodyWedgedBetweenSolidsSleepsAndWakesWhenOneGoes) {
  // The inner faces are at -0.2 and 0.2, a gap of 0.4 for a box 1 wide, so it can never be free of
  // both. It must still go to sleep in the middle.
  Node& left = Solid("Left", {-0.7f, 0});
  Solid("Right", {0.7f, 0});
  Node& box = Solid("Box", {0, 0});
  auto& body = box.Add<RigidBody>();
  body.gravityScale = 0;
  Wait(3);
  EXPECT_NEAR(box.Position().x, 0, 0.05f);
  EXPECT_TRUE(body.IsSleeping());
  left.SetActive(false);
  Wait(0.5f);
  // Once Left is gone, Right pushes the box out. It is clear at x = -0.3, where its edge meets the
  // face at 0.2.
  EXPECT_LT(box.Position().x, -0.2f);
}

// Some heaps of solids never let what is caught in them rest: they shake it to and fro between a few poses for ever.
TEST_F(PhysicsTest, ABodyThatTheSolidsAroundItShakeInPlaceSleepsToo) {
  struct Wall {
    Vec2 at, size;
    float angle;
  };
  const std::vector<Wall> heaps[] = {
      {{{-0.07f, 0.48f}, {1.38f, 0.19f}, 141},
       {{0.32f, -0.32f}, {1.47f, 0.19f}, 58},
       {{-0.09f, -0.19f}, {2.41f, 0.19f}, 74}},
      {{{-0.23f, 0.05f}, {1.79f, 0.19f}, 39},
       {{-0.39f, 0.13f}, {1.52f, 0.19f}, 7},
       {{-0.23f, -0.34f}, {1.49f, 0.19f}, -149},
       {{0.44f, 0.09f}, {0.99f, 0.19f}, -8}},
  };
  for (const auto& heap : heaps) {
    // The references keep the walls and the fish together so that the heap can be destroyed before
    // the next one is built in the same place.
    std::vector<Ref<Node>> made;
    for (const Wall& wall : heap) {
      made.emplace_back(Solid("Wall", wall.at, wall.size));
      made.back()->angle = wall.angle;
    }
    Node& fish = made.emplace_back(Solid<CapsuleCollider>("Fish", {0, 0}, {0.63f, 0.42f}));
    const auto& body = fish.Add<RigidBody>();
    Wait(4);
    const Vec2 at = fish.Position();
    Wait(1);
    EXPECT_TRUE(body.IsSleeping()) << heap.size();
    // Sleeping must also mean standing still: a second later the fish is where it was.
    EXPECT_THAT(fish.Position(), IsAt(at.x, at.y)) << heap.size();
    for (const Ref<Node>& node : made) node->Destroy();
    Step();
  }
}

TEST_F(PhysicsTest, SolidsOfOneGroupPassThroughEachOtherAndMeetTheRest) {
  Solid("Ground", {0, -0.5f}, {20, 1});
  std::vector<Node*> fish;
  for (float y : {1.f, 3.f, 5.f}) {
    fish.push_back(&Solid<CapsuleCollider>("Fish", {0, y}, {1, 0.5f}));
    // Sharing a group lets the three fish overlap. All end at 0.25, half their height, instead of
    // piling up on each other.
    fish.back()->Require<Collider>().group = -1;
    fish.back()->Add<RigidBody>();
  }
  Wait(3);
  for (Node* one : fish) EXPECT_NEAR(one->Position().y, 0.25f, 0.03f);
}

TEST_F(PhysicsTest, ABodyAnswersItsFieldsAndTheGameMovingIt) {
  Node& ball = Solid<CircleCollider>("Ball", {0, 0});
  auto& body = ball.Add<RigidBody>();
  body.gravityScale = 0;
  body.mass = 2;
  // The impulse divided by the mass gives a velocity of 2, 1, so one second moves the ball to 2, 1
  // with nothing slowing it.
  body.AddImpulse({4, 2});
  Wait(1);
  EXPECT_THAT(ball.Position(), IsAt(2, 1));
  ball.SetPosition({-3, 0});
  // From here y alone goes on, which reaches -3, 1 after a second. Turned static, the body stays
  // there despite its velocity.
  body.freezeX = true;
  Wait(1);
  body.type = BodyType::Static;
  Wait(1);
  EXPECT_THAT(ball.Position(), IsAt(-3, 1));
}

TEST_F(PhysicsTest, AKinematicBodyCanBePutBackWhereItSetOff) {
  Node& lift = Solid("Lift", {0, 0});
  auto& body = lift.Add<RigidBody>();
  body.type = BodyType::Kinematic;
  body.velocity = {0, 6};
  Step();
  // This is exactly where the body was before the step, so the move must be noticed even though it
  // undoes the last one. At 6 a second, a step of 1/60 makes 0.1; a lost move would give 0.2.
  lift.SetPosition({0, 0});
  Step();
  EXPECT_THAT(lift.Position(), IsAt(0, 0.1f));
}

TEST_F(PhysicsTest, ABouncyMaterialBouncesAndEachLandingIsACollision) {
  Node& ground = Solid("Ground", {0, -0.5f}, {20, 1});
  Solid<CircleCollider>("Ball", {0, 1.5f}).Add<RigidBody>().material =
      std::make_shared<PhysicsMaterial>(R"({"bounciness": 1})");
  // The ball falls 1 unit. With gravity near 9.8 it lands after about 0.45 and 1.36 seconds, and
  // the third landing would come after 2.2.
  Wait(1.6f);
  EXPECT_THAT(Heard(ground), ElementsAre("hit Ball", "hit Ball"));
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderOfItsLayer) {
  Solid("Far", {6, 0}).layer = "Wall";
  Solid<CircleCollider>("Near", {3, 0});
  // The circle's near side is at 3 - 0.5 = 2.5.
  EXPECT_THAT(Raycast({0, 0}, {9, 0}).value().point, IsAt(2.5f, 0));
  EXPECT_EQ(Raycast({0, 0}, {9, 0}, "Wall").value().collider->Name(), "Far");
  // A ray of no length that starts inside a collider hits it at distance 0.
  EXPECT_EQ(Raycast({6, 0}, {6, 0}).value().distance, 0);
  // Far begins at 5.5, past the end of this ray, and Near is on another layer.
  EXPECT_FALSE(Raycast({0, 0}, {5, 0}, "Wall"));
}

}  // namespace
