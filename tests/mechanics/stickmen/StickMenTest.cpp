/*
 * Drops traps, boxes and lines on a small figure in a physics world and checks what becomes of him
 * and whether the loss is reported. Stage builds a new world with a floor and the figure, and Hang
 * adds a thing that waits in the air until the finished path is published. After some simulated
 * time, Fate reads the outcome from which of the figure's child nodes are showing.
 */
#include "mechanics/stickmen/StickMen.h"

#include "engine/render/LineRenderer.h"
#include "mechanics/stickmen/Props.h"
#include "support/WorldTest.h"

using namespace Tolvan;

namespace {

// A figure stands on a floor, in world units, and things fall on him from half a unit above his head.
class StickMenTest : public WorldTest {
 protected:
  void Stage(const std::string& manClass, const std::string& fields = "{}") {
    // Without this the new world would be built while the old one is still alive, as the
    // assignment drops the old one last.
    world.reset();
    world = std::make_unique<World>();
    losses = 0;
    Subscribe(EventId_LevelResultWrong, this, [this] { ++losses; });
    // The floor's top is at -0.5, exactly under the figure, who is 1 high around the origin.
    Build(R"({"name": "Floor", "at": [0, -1], "size": [40, 1], "components": {"BoxCollider": {}}})");
    const std::string skeleton = R"("components": {"SkeletonView": {"animations": {"animation": {}}}})";
    man = Build(fmt::format(R"({{"name": "Man", "size": [1, 1],
        "components": {{"RigidBody": {{}}, "BoxCollider": {{}}, "{0}": {1}}},
        "children": [
          {{"name": "Body", "children": [{{"name": "BonesFire", {2}}}, {{"name": "Hand"}}]}},
          {{"name": "Explosion", "active": false, "children": [{{"name": "Piece", "components": {{"RigidBody": {{}}}}}}]}},
          {{"name": "BonesExplosion", {2}}},
          {{"name": "LightBody"}}]}})",
                            manClass, fields, skeleton));
  }
  // At the default height the thing's lower edge is at 1 and the figure's head at 0.5. The class
  // named is added last, when the body and the box it may need are there.
  static Node& Hang(const std::string& className, Vec2 at = {0, 1.25f}) {
    Node& node = Node::Create(className);
    node.SetSize(Vec2{0.5f});
    node.SetPosition(at);
    node.Add<RigidBody>();
    node.Add<BoxCollider>();
    node.Add(className);
    return node;
  }
  // What has become of the figure.
  std::string Fate() const {
    // LightBody is active from the start, so it only counts as a fate once Body is hidden.
    // Explosion is asked first and wins over the others.
    for (auto sign : {"Explosion", "LightBody", "Body/BonesFire"})
      if (man->Require(sign).IsActiveInTree() && !(sign == std::string("LightBody") && man->Require("Body").IsActive()))
        return sign;
    return "whole";
  }

  Ref<Node> man;
  int losses = 0;
};

TEST_F(StickMenTest, WhatFallsOnAFigureDecidesHisFateAndIsReportedOnce) {
  const struct {
    const char *man, *fields, *falling, *fate;
  } cases[] = {
      {"ProtectStickManItem", "{}", "TrapStoneItem", "Body/BonesFire"},
      {"ProtectStickManItem", "{}", "TrapSawItem", "Body/BonesFire"},
      {"ProtectStickManItem", "{}", "LineRenderer", "Body/BonesFire"},
      {"ProtectStickManItem", R"({"canBeHitWithLine": false})", "LineRenderer", "whole"},
      {"ProtectStickManItem", "{}", "PlatformBoxItem", "whole"},
      {"ProtectStickManItem", "{}", "TrapAxeItem", "Explosion"},
      {"ProtectStickManItem", "{}", "TrapKnifeItem", "Explosion"},
      {"ProtectStickManItem", "{}", "TrapMagmaItem", "Explosion"},
      {"ProtectStickManItem", "{}", "KnifeItem", "Explosion"},
      {"LightingStickManItem", "{}", "TrapLighting", "LightBody"},
      {"BadStickManItem", "{}", "TrapAxeItem", "whole"},
      {"BadStickManItem", "{}", "LineRenderer", "Explosion"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(fmt::format("{} on {}", one.falling, one.man));
    Stage(one.man, one.fields);
    Hang(one.falling);
    Publish(EventId_FinishDrawPath);
    Wait(1);
    EXPECT_EQ(Fate(), one.fate);
    // The fate shows within a second, but the loss is reported later, in the four seconds that
    // follow. A count of 1 then also rules out a second report.
    EXPECT_EQ(losses, 0);
    Wait(4);
    EXPECT_EQ(losses, one.fate == std::string("whole") ? 0 : 1);
    // Whatever hits him must not push him aside.
    EXPECT_THAT(man->Position().x, testing::FloatNear(0, 0.1f));
  }
}

TEST_F(StickMenTest, NothingFallsOrHurtsBeforeTheLineIsSolid) {
  Stage("ProtectStickManItem");
  Hang("TrapSawItem");
  const Node& stone = Hang("TrapStoneItem", {3, 3});
  // Long enough for the saw to have reached him had it been falling.
  Wait(1);
  EXPECT_EQ(Fate(), "whole");
  EXPECT_THAT(stone.Position(), IsAt(3, 3));
}

TEST_F(StickMenTest, AKnifeIsBluntAfterItsFirstContactButAnAxeIsNot) {
  for (auto [trap, fate] : {std::pair{"TrapKnifeItem", "Body/BonesFire"}, {"TrapAxeItem", "Explosion"}}) {
    Stage("ProtectStickManItem");
    // Off to one side, so that the first contact is with the floor and not with the figure.
    Node& node = Hang(trap, {3, 0});
    Publish(EventId_FinishDrawPath);
    Wait(1);
    // Now a quarter of a unit above his head. The knife still hurts him, but with the fate that a
    // stone or a saw brings.
    node.SetPosition({0, 1});
    Wait(0.5f);
    EXPECT_EQ(Fate(), fate);
  }
}

TEST_F(StickMenTest, TheRedButtonDropsItsKnifeAndAHandleFollowsItsAxe) {
  Stage("ProtectStickManItem");
  Node& knife = Hang("TrapKnifeItem", {3, 3});
  // The button overlaps the figure and clears the floor. No finished path is published in this
  // test, so the knife's fall has to come from the button.
  Node& button = Hang("BtnRed", {0, 0});
  button.Require<BoxCollider>().isTrigger = true;
  // A kinematic body does not fall, so the button's way down to -2 is its own doing.
  button.Require<RigidBody>().type = BodyType::Kinematic;
  button.Require<BtnRed>().knifeItem = knife.Require<TrapKnifeItem>();
  auto& handle = Node::Create("Handle").Add<AxeFollowItem>();
  handle.GetNode().SetPosition({-5, 0});
  Step();
  handle.target = man;
  Wait(1);
  EXPECT_LT(knife.Position().y, 0);
  EXPECT_THAT(button.Position(), IsAt(0, -2));
  // The target lies straight to the right of the handle, which gives 90 degrees.
  EXPECT_NEAR(handle.GetNode().angle, 90, 0.1f);
}

}  // namespace
