/*
 * Lets pictures be dragged into frames and checks the story once each frame is filled. A release
 * opens the drop window, and the frame that receives the picture hands it to Judge, which places
 * it or sends it home. isHave records which picture is in which frame, and a delayed check
 * compares it with the solution.
 */
#include <map>
#include <set>

#include "levels/Level.h"

namespace Tolvan {
namespace {

// Pictures and frames are numbered from 1, in the order of the template.
struct ImageItem final : Component {
  int index = 0;
};
struct PosItem final : Component {
  int index = 0;
};

}  // namespace

// The snake swears that he ate an apple, but he has a spout and a handle: put the true story into the three frames.
class GameLevel1228 final : public BaseGameMode {
  void InitEvent() override {
    for (AButton* button : Require("Items").GetInChildren<AButton>()) AddPicture(button->GetNode());
    for (Node* frame : Require("Obj_pos").Children()) {
      auto& slot = frame->Add<PosItem>();
      slot.index = frame->SiblingIndex() + 1;
      drop.Onto(*frame, [this, slot = Ref(slot)](Node& picture) { Judge(slot, picture.Require<ImageItem>().index); });
    }
  }

  void AddPicture(Node& picture) {
    auto& drag = picture.Add<DragItemToPosition>();
    items.emplace_back(drag);
    SourcePos.push_back(picture.Position());
    // The number is the list size after the append, so picture 1 is at index 0 of both items and
    // SourcePos; the two must grow together.
    picture.Add<ImageItem>().index = static_cast<int>(items.size());
    drag.pointerDownCB = {this, [this, picture = Ref(picture)] {
                            drop.Close();
                            picture->SetParent(&Require("Obj_parent"));
                          }};
    drag.onEndDragCB = {this, [this, picture = Ref(picture)] { OnEndDragCb(picture); }};
  }

  void OnEndDragCb(Node& picture) {
    picture.SetParent(&Require("Items"));
    drop.Open(picture);
  }

  void Judge(const PosItem& slot, int picture) {
    if (IsWon() || !DicPos.at(slot.index).contains(picture)) return SendHome(picture);
    // An empty frame yields 0, which is no picture number. If frame 2 holds 3 and receives 4,
    // picture 3 goes back to SourcePos[2] and can be dragged again.
    if (const int occupant = std::exchange(isHave[slot.index], picture)) Put(occupant, SourcePos[occupant - 1], true);
    Put(picture, slot.GetNode().Position(), false);
    if (IsFull()) CallLater(&GameLevel1228::isStartCheckSuccess, 0.5f);
  }

  bool IsFull() const { return isHave.size() == DicPos.size(); }

  void Put(int picture, Vec2 place, bool movable) {
    DragItem& drag = items[picture - 1];
    // A picture still gliding home would otherwise be pulled out of its new place.
    Tweens::Kill(drag.GetNode());
    drag.GetNode().SetPosition(place);
    drag.SetEnabled(movable);
  }

  void SendHome(int picture) {
    DragItem& drag = items[picture - 1];
    drag.SetEnabled(true);
    Tweens::Move(drag.GetNode(), SourcePos[picture - 1], 0.2f);
  }

  void isStartCheckSuccess() {
    // A swap into a full set asks for another check, which may find that an earlier one has
    // already emptied the frames.
    if (!IsFull()) return;
    // Fitting is not enough: 1, 4, 3 passes Judge frame by frame, yet only 1, 3, 4 wins.
    if (isHave == solution) return OwnUp();
    ShowWrong();
    drop.Close();
    isHave.clear();
    for (int picture = 1; picture <= std::ssize(items); ++picture) SendHome(picture);
  }

  void OwnUp() {
    if (!MarkWon()) return;
    Require<SkeletonView>("Patient").Play("whistle", true);
    Require<SkeletonView>("Vet").Play("laugh", true);
    Utils::PlayAudio("Level1228/whistle");
    CompleteAfter(1);
  }

  // By frame: the pictures that fit, the one that belongs there, and the one that is there.
  const std::map<int, std::set<int>> DicPos{{1, {1, 2}}, {2, {3, 4}}, {3, {3, 4}}};
  const std::map<int, int> solution{{1, 1}, {2, 3}, {3, 4}};
  std::map<int, int> isHave;
  std::vector<Ref<DragItem>> items;
  std::vector<Vec2> SourcePos;
  DropWindow drop{this, 1};
};
REGISTER_COMPONENT(GameLevel1228);

}  // namespace Tolvan
