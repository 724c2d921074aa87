/*
 * Runs open-ended play with no win: a click on the tunnel releases a fish, a press starts a new
 * line, and a dropped fish puts the cats into their Fail state for two seconds. Both spawners
 * depend on templates that arrive through load callbacks, and do nothing before that. The spawned
 * nodes are kept in two lists, so that a reset can destroy them.
 */
#include "core/assets/HeldAssets.h"
#include "engine/scene/Template.h"
#include "levels/Level.h"
#include "mechanics/catfish/CatItem.h"
#include "mechanics/catfish/FishItem.h"
#include "mechanics/strokes/DrawLine.h"

namespace Tolvan {

// A toy without an end: fish drop out of a chute, and drawn slides bring them to the cats.
class GameLevel2001 final : public BaseGameMode {
 public:
  void OnResetLevel() override {
    BaseGameMode::OnResetLevel();
    // Each list is swapped for an empty one as its nodes are destroyed; the null test skips those
    // already gone.
    for (auto* made : {&drawLineList, &fishList})
      for (const Ref<Node>& node : std::exchange(*made, {}))
        if (node) node->Destroy();
    OnCatReset();
  }

 private:
  void InitEvent() override {
    Require<AButton>("TunnelBtn").onClick.Add(this, &GameLevel2001::OnTunnelClick);
    drawLineItem = Require("DrawLineItem").Add<DrawLineItem>();
    drawLineItem->SetBeginDragListener({this, &GameLevel2001::OnPointDown});
    pm = Assets::Load<PhysicsMaterial>(DrawLine::kMaterial);
    for (CatItem* cat : GetNode().GetInChildren<CatItem>()) catList.emplace_back(cat);
    Load(DrawLine::kTemplate, drawLine);
    Load(FishItem::kTemplate, fishItem);
  }

  // The callback writes through a reference when the load finishes, so field has to be a member
  // and not a local of the caller.
  void Load(const std::string& address, std::shared_ptr<Template>& field) {
    GetNode().GetOrAdd<HeldAssets>().Load<Template>(
        address, {this, [&field](std::shared_ptr<Template> loaded) { field = std::move(loaded); }});
  }

  void OnFirstFrame() override { OnCatReset(); }

  void OnTunnelClick() {
    if (!fishItem) return;
    // Without this, entries for fish that no longer exist would pile up, as play has no end.
    std::erase_if(fishList, [](const Ref<Node>& fish) { return !fish; });
    auto& fish = fishList.emplace_back(fishItem->Instantiate(&Require("Fish")))->Require<FishItem>();
    fish.StartMove(Require("TunnelBtn/FishBornPos").Position());
    fish.SetDropListener({this, &GameLevel2001::OnFail});
  }

  // Drawing keeps just the newest line, as earlier ones move to Ink; the parent test spares those
  // already there.
  void OnPointDown() {
    if (!drawLine) return;
    // The last slide is done, since a new one begins.
    for (const Ref<Node>& done : drawLineList)
      if (done && done->Parent() != &Require("Ink")) done->SetParent(&Require("Ink"));
    auto& line = drawLineList.emplace_back(drawLine->Instantiate(&Require("Drawing")))->Require<DrawLine>();
    line.Require<RigidBody>().material = pm;
    line.StartDraw();
    line.SetDrawLineItem(drawLineItem);
  }

  void OnFail() {
    SetCats(CatState::Fail);
    CallLater(&GameLevel2001::OnCatReset, 2);
  }

  void OnCatReset() { SetCats(CatState::Idle); }

  void SetCats(CatState state) {
    for (const Ref<CatItem>& cat : catList) cat->SetCatState(state);
  }

  Ref<DrawLineItem> drawLineItem;
  std::shared_ptr<PhysicsMaterial> pm;
  // Gathered once in InitEvent, so a cat added later would not follow SetCats.
  std::vector<Ref<CatItem>> catList;
  std::vector<Ref<Node>> fishList, drawLineList;
  // Null until they have loaded.
  std::shared_ptr<Template> drawLine, fishItem;
};
REGISTER_COMPONENT(GameLevel2001);

}  // namespace Tolvan
