/*
 * Physics drives this level: the start button lets the acrobats fall, and contacts with the
 * trampoline and the ground decide the try. Each trampoline contact by a body adds to count and
 * pushes that body up; the fourth wins. A ground contact during a running try marks it wrong and
 * calls ResetGame, which puts everything back for another press of the button.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/RigidBody.h"
#include "levels/Level.h"
#include "mechanics/drag/FollowDrags.h"
#include "mechanics/drag/TriggerComponent.h"
#include "mechanics/sensors/Pinch.h"

namespace Tolvan {

// A trampoline too small for two acrobats: stretch it with two fingers before they jump. Four bounces win; anyone on
// the floor ends the try.
class GameLevel1151 final : public BaseGameMode {
  void InitEvent() override {
    BtnStart = Require<AButton>("BtnStart");
    BtnStart->SetClickCallback(this, &GameLevel1151::StartGame);
    Obj_roles = Require("bg/Obj_roles");
    Obj_chuang = Require("bg/Obj_chuang");
    Obj_ground = Require("Obj_ground");
    Obj_chuang->Add<TriggerComponent>().SetEnterCollision({this, &GameLevel1151::OnChuangTriggerEnter});
    Obj_chuang->Add<DragItemPosXNotBack>();
    auto& pinch = Obj_chuang->Add<ScalerByTwoFinger>();
    pinch.SetTarget(*Obj_chuang);
    // The lower limit is also the scale ResetGame restores, so each new try after a fall begins
    // with the trampoline at its smallest.
    pinch.SetRange(0.3f, 1);
    Obj_ground->Add<TriggerComponent>().SetEnterCallBack({this, &GameLevel1151::OnGround});
  }

  // Both acrobats may land in the same step: that is one try lost.
  void OnGround(Collider& other) {
    if (isSuccess || !isRunning) return;
    // Cleared before the reset, so a second acrobat's contact returns at the check above until
    // StartGame sets it again.
    isRunning = false;
    ShowWrongAt(other.GetNode());
    Utils::PlayAudio("Level1151/thud");
    ResetGame();
  }

  void StartGame() {
    BtnStart->SetEnabled(false);
    isRunning = true;
    for (Node* role : Obj_roles->Children()) role->Require<RigidBody>().simulated = true;
  }

  void OnChuangTriggerEnter(const Collision& collision) {
    if (isSuccess || !collision.body) return;
    ++count;
    collision.body->AddForce({0, 100});
    Utils::PlayAudio("Level1151/boing");
    // Bounces of both acrobats share one count: the third leaves it at 3 and returns, the fourth
    // makes it 4 and goes on to win, having had its push and sound as well.
    if (count <= 3) return;
    // From here on both contact handlers return early, so a later fall cannot undo the win.
    isSuccess = true;
    if (Win()) ShowRightAndComplete();
  }

  void ResetGame() {
    count = 0;
    Obj_chuang->scale = Vec2{0.3f};
    BtnStart->SetEnabled(true);
    for (Node* role : Obj_roles->Children()) {
      auto& body = role->Require<RigidBody>();
      body.simulated = false;
      // Without this the speed of the last fall could carry over into the next try.
      body.velocity = Vec2{0};
    }
    Obj_roles->Child(0).anchoredPosition = {-98.9f, -2.32f};
    Obj_roles->Child(1).anchoredPosition = {98.3f, -2.32f};
  }

  Ref<AButton> BtnStart;
  Ref<Node> Obj_roles, Obj_chuang, Obj_ground;
  int count = 0;
  bool isSuccess = false;
  bool isRunning = false;
};
REGISTER_COMPONENT(GameLevel1151);

}  // namespace Tolvan
