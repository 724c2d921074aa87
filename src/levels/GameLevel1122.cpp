#include "core/assets/HeldAssets.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "levels/Level.h"
#include "mechanics/strokes/DrawLine.h"

namespace Tolvan {

// The bridge is gone and the boy walks on regardless: one drawn line, dropped across the gap, carries him over. Too
// short, it falls in with him; too slow a way round and time runs out.
class GameLevel1122 final : public BaseGameMode {
  static constexpr float kSpeed = 1, kFallY = -200, kGoalX = 233, kTimeLimit = 6;
  static constexpr Vec2 kStart{-252, -53};

  void InitEvent() override {
    pm = Assets::Load<PhysicsMaterial>(DrawLine::kMaterial);
    SkeletonRole = Require<SkeletonView>("SkeletonRole");
    SkeletonShui = Require<SkeletonView>("SkeletonRole/SkeletonShui");
    rg = Require<RigidBody>("SkeletonRole");
    rg->simulated = false;
    drawLineItem = Require("DrawLineItem").Add<DrawLineItem>();
    drawLineItem->SetBeginDragListener({this, &GameLevel1122::OnPointDown});
    drawLineItem->SetEndDragListener({this, &GameLevel1122::OnEndDraw});
    // Bound to the level, so a load that finishes after it has gone is dropped.
    GetNode().GetOrAdd<HeldAssets>().Load<Template>(
        DrawLine::kTemplate, {this, [this](std::shared_ptr<Template> loaded) { drawLine = std::move(loaded); }});
  }

  void OnPointDown(Vec2 /*point*/) {
    if (!drawLine) return;
    lineObj = lines.emplace_back(drawLine->Instantiate(&GetNode()));
    rgDraw = lineObj->Require<RigidBody>();
    rgDraw->material = pm;
    rgDraw->simulated = false;
    rgDraw->freezeX = true;
    rgDraw->type = BodyType::Dynamic;
    auto& line = lineObj->Require<DrawLine>();
    line.StartDraw();
    line.SetDrawLineItem(*drawLineItem);
  }

  // Letting go drops the line, and he sets off.
  void OnEndDraw(Vec2 /*point*/) {
    if (!lineObj || !rgDraw || isGameEnd) return;
    isStart = true;
    rgDraw->simulated = true;
    rg->simulated = true;
    SkeletonRole->Play("animation", true);
    SkeletonShui->Play("animation", true);
  }

  // Walks at a steady pace whatever the ground; judged each frame, a fall before the goal.
  void OnFrame() override {
    if (!isStart) return;
    rg->velocity = {kSpeed, rg->velocity.y};
    const Vec2 pos = rg->GetNode().anchoredPosition;
    time.Tick();
    if (pos.y <= kFallY || time.HasPassed(kTimeLimit)) {
      ShowWrong();
      Utils::PlayAudio("Level1122/oops");
      ResetRun();
    } else if (pos.x > kGoalX) {
      isStart = false;
      OnGameEnd();
      DestroyLines();
      Require<SkeletonView>("Grandma").Play("cheer", true);
      SkeletonRole->SetToSetupPose();
      SkeletonRole->ClearTrack();
      // He stops, and steps down where the line was.
      rg->velocity = {0, rg->velocity.y};
      Utils::PlayAudio("Level1122/hooray");
      CompleteAfter(0.1f);
    }
  }

  void ResetRun() {
    rg->GetNode().anchoredPosition = kStart;
    SkeletonRole->SetToSetupPose();
    SkeletonRole->ClearTrack();
    rg->simulated = false;
    // Or the fall would carry on into the next run.
    rg->velocity = {0, 0};
    DestroyLines();
    time.Reset();
    isStart = false;
  }

  // Every line of the run goes, or an older one could block the way for good.
  void DestroyLines() {
    for (const Ref<Node>& line : std::exchange(lines, {}))
      if (line) line->Destroy();
    lineObj = {};
    rgDraw = {};
  }

  Ref<SkeletonView> SkeletonRole, SkeletonShui;
  Ref<DrawLineItem> drawLineItem;
  // Null until it has loaded.
  std::shared_ptr<Template> drawLine;
  std::shared_ptr<PhysicsMaterial> pm;
  Ref<RigidBody> rg, rgDraw;
  Ref<Node> lineObj;
  std::vector<Ref<Node>> lines;
  bool isStart = false;
  FrameClock time;
};
REGISTER_COMPONENT(GameLevel1122);

}  // namespace Tolvan
