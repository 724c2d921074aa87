/*
 * Sends a boat out past an iceberg once isMoveIce is set. EndIceDrag sets it when the ice is let
 * go low enough, and ClickokBtn then chooses between the full voyage, which wins on arrival, and
 * the crash, which puts the boat back. Dragging the boat itself is wrong and ends with it sliding
 * back to its berth.
 */
#include <cmath>

#include "levels/Level.h"
#include "mechanics/PropAnswers.h"
#include "mechanics/drag/FollowDrags.h"

namespace Tolvan {

// An iceberg blocks the harbour. Most of it is under water already: push the rest down too, then sail.
class GameLevel1142 final : public BaseGameMode {
  void InitEvent() override {
    Obj_chuan = Require("bg/Obj_chuan");
    skeletonYan = Require<SkeletonView>("bg/Obj_chuan/SkeletonYan");
    Obj_bing = Require("bg/Obj_bing");
    okBtn = Require<AButton>("okBtn");
    okBtn->SetClickCallback(this, &GameLevel1142::ClickokBtn);

    boatDrag = Obj_chuan->Add<DragItemPosX>();
    // Clamped on each drag event, here and for the ice, so both stay within their ranges however
    // far the finger goes.
    boatDrag->onDragCB = {this, [this] { Clamp(Obj_chuan->anchoredPosition.x, -236, 246); }};
    boatDrag->onEndDragCB = {this, [this] {
                               ShowError();
                               Tweens::LocalMoveX(*Obj_chuan, -218, 0.2f);
                             }};
    iceDrag = Obj_bing->Add<DragItemY>();
    iceDrag->onDragCB = {this, [this] { Clamp(Obj_bing->anchoredPosition.y, -120, 39.5f); }};
    iceDrag->onEndDragCB = {this, &GameLevel1142::EndIceDrag};
  }

  static void Clamp(float& value, float least, float most) { value = std::clamp(value, least, most); }

  // Only down does anything; the ice pushed sideways knocks and rocks where it floats.
  void EndIceDrag(const PointerEvent& event) {
    // Let go at 25 after 60 across and 15 down, the ice only rattles; at 10 or lower it sinks to
    // -120 on its own.
    if (Obj_bing->anchoredPosition.y > 10) {
      const Vec2 way = event.position - event.pressPosition;
      if (std::abs(way.x) > std::abs(way.y)) PropAnswers::Rattle(*Obj_bing);
      return;
    }
    Tweens::LocalMoveY(*Obj_bing, -120, 0.3f);
    // Sinking is final: the drag goes off, and nothing in this class clears isMoveIce.
    iceDrag->SetEnabled(false);
    isMoveIce = true;
    Utils::PlayAudio("Level1142/crunch");
  }

  void ClickokBtn() {
    // One voyage at a time: OK answers again once a failed one is over.
    okBtn->SetEnabled(false);
    // A boat dragged during the voyage would fight its tweens. ShowError turns the drag back on
    // after a crash; on the winning voyage both controls stay off.
    boatDrag->SetEnabled(false);
    skeletonYan->GetNode().SetActive(true);
    skeletonYan->Play("animation", true);
    Utils::PlayAudio("Level1142/horn");
    if (isMoveIce) {
      Tweens::LocalMoveX(*Obj_chuan, 515, 2).OnComplete({this, [this] {
                                                           // Win is asked for only on arrival, two seconds
                                                           // after OK.
                                                           if (Win()) CompleteAfter(1);
                                                         }});
      return;
    }
    // Straight into the ice, and down.
    Tweens::LocalMoveX(*Obj_chuan, -46, 1).OnComplete({this, [this] {
                                                         skeletonYan->GetNode().SetActive(false);
                                                         Utils::PlayAudio("Level1142/crunch");
                                                         Tweens::LocalMoveY(*Obj_chuan, -39, 1)
                                                             .Ease(Ease::InOutSine)
                                                             .OnComplete({this, [this] {
                                                                            // ShowError frees the boat drag, then OK is freed,
                                                                            // and the boat is set afloat again after sinking to
                                                                            // -39.
                                                                            ShowError();
                                                                            okBtn->SetEnabled(true);
                                                                            Obj_chuan->anchoredPosition = {-216, 135};
                                                                          }});
                                                       }});
  }

  void ShowError() {
    boatDrag->SetEnabled(true);
    ShowWrong();
  }

  Ref<Node> Obj_chuan, Obj_bing;
  Ref<SkeletonView> skeletonYan;
  Ref<AButton> okBtn;
  Ref<DragItemPosX> boatDrag;
  Ref<DragItemY> iceDrag;
  bool isMoveIce = false;
};
REGISTER_COMPONENT(GameLevel1142);

}  // namespace Tolvan
