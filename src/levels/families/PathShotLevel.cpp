/*
 * Plays a throw along one of two fixed paths and then sets the scene up for the next. A click
 * starts PlayAnimation unless a shot is flying, and the end of the tween calls EndShot, which puts
 * balls and figures back and reports to the derived level. Meanwhile the trigger may call OnHoop.
 */
#include "levels/families/PathShotLevel.h"

#include "engine/physics/Collider.h"
#include "mechanics/drag/TriggerComponent.h"

namespace Tolvan {

void PathShotLevel::InitEvent() {
  BtnFire = Require<AButton>("bg/BtnFire");
  BtnFire->SetClickCallback(this, &PathShotLevel::OnClickFire);
  Obj_pos1 = Require("bg/Obj_pos1");
  Obj_pos2 = Require("bg/Obj_pos2");
  Obj_kuang = Require(shot.hoop);
  Obj_role2 = Require("bg/Obj_role2");
  Obj_role1 = Require("bg/Obj_role1");
  Obj_boll = Require("bg/Obj_pos1/boll");
  Obj_boll2 = Require("bg/Obj_pos2/boll");
  // Only this ball reports what it touches, so path 1 can never reach OnHoop.
  Obj_boll2->Add<TriggerComponent>().triggerEnterCb = {this, &PathShotLevel::TriggerEnter};
  for (Node* point : Obj_pos1->Children()) posList.push_back(point->anchoredPosition);
  for (Node* point : Obj_pos2->Children()) posList2.push_back(point->anchoredPosition);
}

void PathShotLevel::OnClickFire() {
  if (isPlay) return;
  PlayAnimation(isAuto ? 2 : 1);
}

void PathShotLevel::PlayAnimation(int path) {
  isPlay = true;
  Obj_role1->SetActive(false);
  Obj_role2->SetActive(true);
  const bool second = path == 2;
  Node& ball = second ? *Obj_boll2 : *Obj_boll;
  ball.SetActive(true);
  Tweens::LocalPath(ball, second ? posList2 : posList, second ? shot.path2Seconds : shot.path1Seconds)
      .Ease(Ease::OutSine)
      .OnComplete({this, &PathShotLevel::EndShot});
}

void PathShotLevel::EndShot() {
  // This node marks the resting place and is not the member Obj_boll, which is the ball of path 1.
  const Vec2 rest = Require("bg/Obj_boll").Position();
  for (Node* ball : {Obj_boll.Get(), Obj_boll2.Get()}) {
    ball->SetActive(false);
    ball->SetPosition(rest);
  }
  // Cleared before OnShotEnded, so that an override finds the level ready for another shot.
  isPlay = false;
  Obj_role2->SetActive(false);
  Obj_role1->SetActive(true);
  if (!isAuto) ShowWrongAt(*Obj_boll);
  OnShotEnded();
}

void PathShotLevel::TriggerEnter(Engine::Collider& other) {
  if (other.Name() == "Obj_kuang") OnHoop();
}

}  // namespace Tolvan
