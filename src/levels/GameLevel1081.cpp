/*
 * Letting go of any of the three dragged objects locks all the drags and sends the fireball to one
 * fixed point; what it touches on the way decides the outcome. TriggerEnter picks the branch, and
 * both the knock-aside and the hit on the Earth book ResetState for a second later. Only the Earth
 * branch also runs ShowError, which unlocks the drags, while the Moon branch cancels the pending
 * resets and finishes the level.
 */
#include "engine/physics/Collider.h"
#include "levels/Level.h"
#include "mechanics/drag/DragAtPath.h"
#include "mechanics/drag/TriggerComponent.h"

namespace Tolvan {

// A meteor is heading for the Earth. Satellite and rocket are brushed aside; only the Moon, moved along its orbit into
// the way, stops it.
class GameLevel1081 final : public BaseGameMode {
  void InitEvent() override {
    Obj_weixing = Require("Obj/Obj_weixing");
    Obj_huojian = Require("Obj/Obj_huojian");
    SkeletonDiqiu = Require<SkeletonView>("SkeletonDiqiu");
    Skeletonhuoqiu = Require<SkeletonView>("Skeletonhuoqiu");
    Skeletonyuqiu = Require<SkeletonView>("Skeletonyuqiu");
    for (SkeletonView* view : {SkeletonDiqiu.Get(), Skeletonhuoqiu.Get(), Skeletonyuqiu.Get()})
      view->Play("animation", true);
    Skeletonhuoqiu->GetNode().Add<TriggerComponent>().SetEnterCallBack({this, &GameLevel1081::TriggerEnter});

    // The order matters: ResetState takes paths[0] as the satellite's and paths[1] as the
    // rocket's. The Moon's paths[2] is not rewound, so a reset leaves the Moon where it is.
    paths = {AddPath(*Obj_weixing, 60, "path"), AddPath(*Obj_huojian, -60, "path1"),
             AddPath(Skeletonyuqiu->GetNode(), 0, "path2")};
  }

  Ref<DragAtPath> AddPath(Node& object, float maxRotate, std::string_view pathNode) {
    auto& drag = object.Add<DragAtPath>();
    drag.MaxRotate = maxRotate;
    // The callback does not check how far along its path the object got, and the lock covers all
    // three so that no second drag starts during the flight.
    drag.onEndDragCB = {this, [this] {
                          PlayAnimation();
                          SetEnable(false);
                        }};
    for (Node* point : Require(pathNode).Children()) drag.DragPath.emplace_back(*point);
    return drag;
  }

  void PlayAnimation() {
    Tweens::LocalMove(Skeletonhuoqiu->GetNode(), {-137, -52}, 0.3f);
    Utils::PlayAudio("Level1081/whoosh");
  }

  void SetEnable(bool enabled) {
    for (const Ref<DragAtPath>& path : paths) path->SetEnabled(enabled);
  }

  void TriggerEnter(Collider& other) {
    // Node names choose the branch, so renaming one of these nodes in the scene makes its hit go
    // unnoticed.
    const std::string& name = other.GetNode().name;
    if (name == "Obj_weixing" || name == "Obj_huojian") {
      const Vec2 away = name == "Obj_weixing" ? Vec2{-576, 1011} : Vec2{-456, 483};
      Tweens::LocalMove(other.GetNode(), away, 0.6f);
      Utils::PlayAudio("Level1081/bonk");
      CallLater(&GameLevel1081::ResetState, 1);
    } else if (name == "SkeletonDiqiu") {
      Replay(*SkeletonDiqiu, "animation2");
      Skeletonhuoqiu->GetNode().SetActive(false);
      Utils::PlayAudio("Level1081/boom");
      CallLater(&GameLevel1081::ResetState, 1);
      RunRoutine(ShowError(SkeletonDiqiu->GetNode()));
    } else if (name == "Skeletonyuqiu") {
      if (!Win()) return;
      // A satellite or rocket knocked aside on the way must not bring the meteor back.
      CancelCalls(&GameLevel1081::ResetState);
      Replay(*Skeletonyuqiu, "animation2");
      Skeletonhuoqiu->GetNode().SetActive(false);
      Skeletonhuoqiu->GetNode().Require<Collider>().SetEnabled(false);
      Replay(*SkeletonDiqiu, "animation3");
      Utils::PlayAudio("Level1081/boom");
      CompleteAfter(1);
    }
  }

  // Whatever looped before is not started again here; after a hit on the Earth, ResetState brings
  // its idle loop back.
  static void Replay(SkeletonView& view, std::string_view animation) {
    view.SetToSetupPose();
    view.ClearTrack();
    view.Play(animation);
  }

  // The satellite and the rocket return to the start of their paths, facing as they did.
  void ResetState() {
    Node& fireball = Skeletonhuoqiu->GetNode();
    // A flight still running would go on overwriting the position set below.
    Tweens::Kill(fireball);
    fireball.SetActive(true);
    fireball.SetPosition(Require("pos").Position());
    SkeletonDiqiu->SetToSetupPose();
    SkeletonDiqiu->ClearTrack();
    SkeletonDiqiu->Play("animation", true);
    Rewind(*Obj_weixing, {265, -40}, *paths[0]);
    Rewind(*Obj_huojian, {-78, 207}, *paths[1]);
  }

  static void Rewind(Node& object, Vec2 anchored, DragAtPath& path) {
    Tweens::Kill(object);
    object.anchoredPosition = anchored;
    path.index = 0;
    // A path without angles leaves the object's angle as it is.
    if (!path.rotate.empty()) object.SetWorldAngle(path.rotate.front());
  }

  Routine ShowError(Ref<Node> earth) {
    co_await Seconds(1);
    SetEnable(true);
    ShowWrongAt(RightOf(*earth), {.block = false});
  }

  Ref<Node> Obj_weixing, Obj_huojian;
  Ref<SkeletonView> SkeletonDiqiu, Skeletonhuoqiu, Skeletonyuqiu;
  std::vector<Ref<DragAtPath>> paths;
};
REGISTER_COMPONENT(GameLevel1081);

}  // namespace Tolvan
