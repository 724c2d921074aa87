#include "levels/Level.h"
#include "mechanics/drag/FollowDrags.h"
#include "mechanics/sensors/GyroController.h"

namespace Tolvan {

// The beetle never gets its ball up the dune. Tilt the phone to pour the dune away, and push along the flat.
class GameLevel1026 final : public BaseGameMode {
  static constexpr float kGoalX = -49, kPouringTilt = 0.4f;

  void InitEvent() override {
    gyro = GetNode().Add<GyroController>();
    Scene1 = Require("scene1");
    boll1 = Scene1->Require("Role1/boll1");
    auto& uphill = Scene1->Require("Role1").Add<DragItemPosXY>();
    uphill.onDragCB = {this, [this] { boll1->angle += 2; }};
    uphill.onEndDragCB = {this, &GameLevel1026::OnEndDragRoleOne};

    role2 = Require("scene2/Role2");
    auto& onTheFlat = role2->Add<DragItemToPositionByX>();
    onTheFlat.SetClamp(true, -0.38f, 1.6f);
    onTheFlat.onDragCB = {this, [this] { role2->Require("boll2").angle += 1; }};
  }

  void OnFrame() override {
    if (role2->anchoredPosition.x <= kGoalX && Win()) {
      role2->Require<SkeletonView>().Play("cheer", true);
      CompleteAfter(1);
    }
    gyro->RotateInfo();
    if (Scene1->IsActive() && gyro->GetattitudeY() > kPouringTilt) SwitchScene();
  }

  // The melon rolls back down.
  void OnEndDragRoleOne() {
    Tweens::RotateBy(boll1, -90, 0.5f).Ease(Ease::Linear);
    ShowWrongAt(*boll1);
  }

  void SwitchScene() {
    Scene1->SetActive(false);
    Require("scene2").SetActive(true);
  }

  Ref<GyroController> gyro;
  Ref<Node> Scene1, boll1, role2;
};
REGISTER_COMPONENT(GameLevel1026);

}  // namespace Tolvan
