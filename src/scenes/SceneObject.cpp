/*
 * Runs one hidden-object scene from its wiring to the change to the next. A click on a clue enters
 * it in haveAddList, plays its dialogue and flies it to the slot of the same index, and Land
 * schedules ChangeScene once itemsCount clues are in. isPlay keeps out further finds while the
 * lines run. The other handlers work the props that free or reveal clues. Init picks them by the
 * node's name, so names and paths here have to match the scene's tree.
 */
#include "scenes/SceneObject.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "mechanics/Buttons.h"
#include "mechanics/press/LongPressButton.h"
#include "scenes/DragItemPosX1.h"
#include "scenes/GameLevel4001.h"
#include "scenes/clueItem.h"

namespace Tolvan {
namespace {

constexpr float kPanReach = 49;
constexpr size_t kFindsThatShakeTheBed = 10;

}  // namespace

REGISTER_COMPONENT(SceneObject);
REGISTER_COMPONENT(DragItemPosX1);

void SceneObject::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("isNeedMove", &SceneObject::isNeedMove);
  info.Operation("Init", &SceneObject::Init);
}

void SceneObject::Init() {
  context = GetNode().GetInParents<GameLevel4001>();
  WireButtons(Require("bg/Items"), {this, &SceneObject::ClickClueItem});
  if (isNeedMove) MakePannable();

  // Land waits for itemsCount finds, so a count that is too high would keep the scene from ending.
  const int clues = static_cast<int>(GetNode().GetInChildren<clueItem>().size());
  if (GetNode().name == "scene1") {
    itemsCount = clues;
  } else if (GetNode().name == "scene2") {
    itemsCount = clues + 2;  // The visitor and the footprints start hidden.
    WireScene2();
  } else if (GetNode().name == "scene3") {
    itemsCount = clues - 1;
    WireScene3();
  }
}

void SceneObject::MakePannable() {
  const Ref<Node> bg = Require("bg");
  // DragItemPosX1 follows the finger without a limit, so this pulls the picture back: an x of 60
  // becomes 49.
  const auto clamp = [bg] { bg->anchoredPosition.x = std::clamp(bg->anchoredPosition.x, -kPanReach, kPanReach); };
  bg->Add<DragItemPosX1>().SetOnDragListener({this, clamp});
}

void SceneObject::WireScene2() {
  Require<AButton>("Obj_tip1").SetClickCallback(this, [this] { Require("Obj_tip1").SetActive(false); });
  Require<AButton>("bg/images/Btnchuang").SetClickCallback(this, &SceneObject::ClickBtnChuang);
  Require<AButton>("bg/images/BtnMatong").SetClickCallback(this, &SceneObject::ClickBtnMaTong);
  Require<AButton>("bg/images/chuang").SetClickCallback(this, &SceneObject::ClickChuang);
  auto& mat = Require("bg/images/Obj_dianzi").Add<LongPressButton>();
  mat.SetpPressTime(2);
  mat.SetPinterUpCb({this, &SceneObject::SlideMat});
  WireFind("Obj_tip/Obj_role");
  WireFind("bg/Items/Obj_jiaoyin");
}

void SceneObject::WireScene3() {
  WireFind("bg/Items/Obj_paizi1");
  Require("bg/Obj_bu").Add<DragItem>().SetOnEndDragListener({this, &SceneObject::DropCloth});
}

void SceneObject::WireFind(std::string_view path) {
  Require<AButton>(path).SetClickCallback(this, &SceneObject::ClickClueItem, Require(path));
}

void SceneObject::ClickClueItem(Node& item) {
  if (item.name == "Obj_paizi" || isPlay || std::ranges::count(haveAddList, Ref(item))) return;
  const auto& lines = item.Require<clueItem>().dialogueGroup;
  const int slot = static_cast<int>(haveAddList.size());
  haveAddList.emplace_back(item);
  // Set before PlayDialog starts: with no lines that routine clears the flag without a wait, and
  // setting it afterwards could block every later click.
  isPlay = true;
  RunRoutine(PlayDialog(lines));
  RunRoutine(PlayAni(item, slot));
  CheckCondation();

  if (item.name == "Obj_phone") {
    Require("Obj_tip1").SetActive(true);
  } else if (item.name == "Obj_role") {
    Require("Obj_tip").SetActive(false);
    Require("bg/Items/Obj_jiaoyin").SetActive(true);
  } else if (item.name == "Obj_jiaoyin") {
    item.Require<Image>().SetEnabled(false);
  }
}

// The item has 0.3 s to reach Obj_target, stays there until 0.5 s and lands in its slot at about
// 0.8 s.
Routine SceneObject::PlayAni(Ref<Node> item, int slot) {
  item->Child(0).SetActive(true);
  Tweens::Move(item, Require("Obj_target").Position(), 0.3f);
  co_await Seconds(0.5f);
  Tweens::Scale(item, 0.6f, 0.5f);
  Tweens::Move(item, context->Obj_tarpos->Child(slot).Position(), 0.3f).OnComplete({this, [this, item] {
                                                                                      Land(item);
                                                                                    }});
}

void SceneObject::Land(Node& item) {
  item.scale = Vec2{1};
  item.Require("name").SetActive(true);
  // From here on, paths under bg/Items no longer lead to the item, so SlideMat and ClickBtnMaTong
  // allow for its absence.
  item.SetParent(&Require("Obj_target"));
  // haveAddList counts clicks, not landings, so two items in flight can both meet the total.
  // isComplete lets the first alone schedule the change, as a second SetScene would skip a scene.
  if (std::ssize(haveAddList) >= itemsCount && !std::exchange(isComplete, true))
    CallLater(&SceneObject::ChangeScene, 3);
}

// Takes the lines by value, because the routine outlives the call. Three lines hold isPlay for
// about 3.06 s.
Routine SceneObject::PlayDialog(std::vector<std::string> lines) {
  const Ref<Node> box = Require("Obj_text");
  for (const std::string& line : lines) {
    box->Require<Label>("Txt_dialog").SetText(line);
    box->SetActive(true);
    co_await Seconds(1.02f);
  }
  box->SetActive(false);
  isPlay = false;
}

void SceneObject::CheckCondation() {
  // Finds are added one at a time, so the equality holds at a single find.
  if (GetNode().name == "scene2" && haveAddList.size() == kFindsThatShakeTheBed) RunRoutine(PlayChuangAni());
}

void SceneObject::ChangeScene() { context->SetScene(); }

void SceneObject::ClickBtnChuang() {
  if (++clickCount >= 3) Require("bg/images/Btnchuang").SetActive(false);
}

void SceneObject::ClickBtnMaTong() {
  Require("bg/images/Obj_toufa").SetActive(true);
  // Once found, it has left for the bar.
  const Node* item = Find("bg/Items/Obj_matong");
  if (!item) return;
  item->Require<AButton>().SetEnabled(true);
  item->Require<Image>().catchesHits = true;
}

void SceneObject::SlideMat() {
  const auto uncover = [this] {
    if (auto* item = Find<AButton>("bg/Items/Obj_dao")) item->SetEnabled(true);
  };
  Tweens::LocalMoveX(Require("bg/images/Obj_dianzi"), -235, 0.2f).OnComplete({this, uncover});
}

Routine SceneObject::PlayChuangAni() {
  const Ref<Node> bed = Require("bg/images/chuang");
  for (int step = 0; step < 4; ++step) {
    // The targets run -230, -220, -230, -220, so the bed comes to rest at -220 before its button
    // wakes.
    Tweens::LocalMoveY(bed, step % 2 ? -220 : -230, 0.2f);
    co_await Seconds(0.2f);
  }
  bed->Require<AButton>().SetEnabled(true);
}

void SceneObject::DropCloth() {
  Node& cloth = Require("bg/Obj_bu");
  if (!DragItem::IsInArea(cloth, -346, -328, -37, 72)) return;
  cloth.SetActive(false);
  // ClickClueItem refuses Obj_paizi, so Obj_paizi1, which can be found, takes its place.
  Require("bg/Items/Obj_paizi").SetActive(false);
  Require("bg/Items/Obj_paizi1").SetActive(true);
}

}  // namespace Tolvan
