/*
 * Tapping a picture switches its mark and its entry in a list kept in order of picking, and the OK
 * button judges that list. The two change together, so the mark alone tells whether a picture is
 * picked.
 */
#include <algorithm>

#include "levels/Level.h"

namespace Tolvan {

// The rhinoceros on the shadow screen is a hippo with a banana on its nose.
class GameLevel1024 final : public BaseGameMode {
  static constexpr size_t kPicks = 2;

  void InitEvent() override {
    WireButtons(Require("Items"), {this, &GameLevel1024::OnClickThis});
    Require<AButton>("BtnOk").SetClickCallback(this, &GameLevel1024::ClickOk);
  }

  // One pick too many drops the oldest.
  void OnClickThis(Node& picture) {
    if (Mark(picture).IsActive()) return Deselect(picture);
    Mark(picture).SetActive(true);
    objList.emplace_back(picture);
    // With A and B picked, a tap on C makes three, so A goes and B and C stay.
    if (objList.size() > kPicks) Deselect(objList.front());
  }

  void Deselect(Node& picture) {
    Mark(picture).SetActive(false);
    std::erase_if(objList, [&](const Ref<Node>& picked) { return picked.Get() == &picture; });
  }

  void ClickOk() {
    const auto castsTheShadow = [](const Ref<Node>& picked) {
      return picked->name == "hema" || picked->name == "damaha";
    };
    // The count is needed as well, since all_of is true of an empty list.
    if (objList.size() < kPicks || !std::ranges::all_of(objList, castsTheShadow)) return ShowWrongAt(Require("BtnOk"));
    if (!Win()) return;
    Require<SkeletonView>("Theatre").Play("reveal");
    CompleteAfter(1);
  }

  static Node& Mark(const Node& picture) { return picture.Child(0); }

  std::vector<Ref<Node>> objList;
};
REGISTER_COMPONENT(GameLevel1024);

}  // namespace Tolvan
