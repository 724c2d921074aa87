/*
 * Runs a search whose last steps are chained. Taps on the bath and on BtnChuang and a swipe of the
 * cushion each switch on an item. The bed is prepared from two sides: the shiver after the tenth
 * find enables its button, and the swiped cushion lets its image catch taps. Its tap reveals the
 * flipper, the flipper's find turns on the first prints, and their find turns on the second.
 */
#include "mechanics/drag/SwipeDrags.h"
#include "scenes/SceneTouches.h"
#include "scenes/Story.h"

namespace Tolvan {

// The keeper's flat. The gown, the bath and the cushion each keep a clue to themselves; ten finds in, the bed
// shivers, and once the cushion is out of the way a tap on it shows the flipper, whose find leaves wet prints.
class SceneTwo1029 final : public SceneObjectBase {
  static constexpr int kFindsBeforeShiver = 10;
  // An index for ItemAt, not a count; that it equals the number above has no meaning.
  static constexpr size_t kFlipper = 10;

  void Init() override {
    SceneObjectBase::Init();
    BtnPhone = Bg<AButton>("Items/Obj_shouji");
    BtnTip1 = Require<AButton>("Obj_tip1");
    BtnPhone->SetClickCallback(this, [this] {
      ClickClueItem(BtnPhone->GetNode());
      BtnTip1->GetNode().SetActive(true);
    });
    BtnTip1->SetClickCallback(this, [this] { BtnTip1->GetNode().SetActive(false); });
    Obj_chuang = Bg("images/chuang");
    BtnChuang = Bg<AButton>("images/Btnchuang");
    BtnMatong = Bg<AButton>("images/BtnMatong");
    BtnChuang->SetClickCallback(this, &SceneTwo1029::ClickBtnChuang);
    BtnMatong->SetClickCallback(this, &SceneTwo1029::ClickBtnMaTong);
    BtnTip = Require("Obj_tip");
    Obj_chuang->Require<AButton>().SetClickCallback(this, &SceneTwo1029::ClickChuang);
    cushion = Bg("images/Obj_dianzi").Add<DragItemX>();
    cushion->distance = -10;
    cushion->isRevers = true;
    cushion->SetOnEndDragListener({this, &SceneTwo1029::ReleaseCushion});
    if (Node* flipper = ItemAt(kFlipper)) flipper->Require<AButton>().onClick.Add(this, &SceneTwo1029::FoundFlipper);
    BtnJiaoyin1 = Bg("Items/Obj_jiaoyin1");
    BtnJiaoYin = Bg<AButton>("Items/Obj_jiaoyin");
    BtnJiaoYin->SetClickCallback(this, [this] {
      ClickClueItem(BtnJiaoYin->GetNode());
      BtnJiaoyin1->SetActive(true);
    });
    itemsCount = 12;
  }

  void CheckCondition() override {
    // Equality and not "at least": a check made at eleven or twelve finds would otherwise set the
    // bed shivering again.
    if (FoundCount() != kFindsBeforeShiver) return;
    RunRoutine(PlayChuangAni());
    CallLater(&SceneTwo1029::DelayPlayAudio, 1.2f);
  }

  float DelaySwitchScene() override { return 1; }

  // The bath shows its ice; once it is out, a tap knocks the ice about.
  void ClickBtnMaTong() {
    Node& ice = Bg("images/Obj_toufa");
    // The ice's own active state tells the first tap from later ones, so the tray is switched on
    // once and later taps only clink and shake.
    if (ice.IsActive()) {
      Utils::PlayAudio("Level4029/clink");
      return PropAnswers::Shake(ice);
    }
    ice.SetActive(true);
    Node& tray = Bg("Items/Obj_matong");
    tray.Require<AButton>().SetEnabled(true);
    tray.Require<Image>().catchesHits = true;
  }

  void ClickBtnChuang() {
    BtnChuang->GetNode().SetActive(false);
    Utils::PlayAudio("Level1029/1029 (29)");
    Bg<AButton>("Items/Obj_shu").SetEnabled(true);
  }

  // Four moves of 0.2 seconds, to -230, -200, -230 and -200, take about 0.8 seconds. The bed's
  // button is enabled as the last one ends, and DelayPlayAudio follows at 1.2 seconds, when the
  // bed is at rest again.
  Routine PlayChuangAni() {
    for (const float x : {-230.f, -200.f, -230.f}) {
      Tweens::LocalMoveX(*Obj_chuang, x, 0.2f);
      co_await Seconds(0.2f);
    }
    Tweens::LocalMoveX(*Obj_chuang, -200, 0.2f).OnComplete({this, [this] {
                                                              Obj_chuang->Require<AButton>().SetEnabled(true);
                                                            }});
  }

  void DelayPlayAudio() { Utils::PlayAudio("Level1029/1029 (20)"); }

  // A swipe to the left of more than ten units; anything less leaves the cushion to be tried again.
  void ReleaseCushion() {
    if (cushion->GetDataValue().x >= 0) return;
    cushion->SetEnabled(false);
    Tweens::LocalMoveX(cushion->GetNode(), -235, 0.2f).OnComplete({this, [this] {
                                                                     Node& scoop = Bg("Items/Obj_dao");
                                                                     scoop.Require<AButton>().SetEnabled(true);
                                                                     Reveal(scoop);
                                                                     // The cushion may go before or after the shiver:
                                                                     // this sets the bed's image and the shiver sets its
                                                                     // button, so neither order undoes the other.
                                                                     Obj_chuang->Require<Image>().catchesHits = true;
                                                                   }});
  }

  void ClickChuang() {
    BtnTip->SetActive(true);
    // Further taps on the bed would show the tip again, even after FoundFlipper has hidden it.
    Obj_chuang->Require<AButton>().SetEnabled(false);
    if (Node* flipper = ItemAt(kFlipper)) Reveal(*flipper);
  }

  void FoundFlipper() {
    Utils::PlayAudio("Level1029/1029 (1)");
    CallLater(&SceneTwo1029::PlayTwo, 0.5f);
    BtnJiaoYin->GetNode().SetActive(true);
    BtnTip->SetActive(false);
  }

  void PlayTwo() { Utils::PlayAudio("Level1029/1029 (26)"); }

  Ref<AButton> BtnPhone, BtnTip1, BtnChuang, BtnMatong, BtnJiaoYin;
  Ref<Node> BtnTip, Obj_chuang, BtnJiaoyin1;
  Ref<DragItemX> cushion;
};

REGISTER_COMPONENT(SceneTwo1029);

}  // namespace Tolvan
