#include "levels/Level.h"

namespace Tolvan {

// Six little animals, and only the crab and the spider are not insects. At most two are chosen at once; a third
// choice lets go of the oldest.
class GameLevel1074 final : public BaseGameMode {
  void InitEvent() override {
    ItemRoot = Require("Items");
    itemList = WireButtons(*ItemRoot, {this, &GameLevel1074::OnClickThis});
    BtnOk = Require<AButton>("BtnOk");
    BtnOk->SetClickCallback(this, &GameLevel1074::ClickOk);
  }

  void OnClickThis(Node& picture) {
    Utils::PlayAudio("Level1074/pick");
    const auto chosen = std::ranges::find(objList, &picture, &Ref<Node>::Get);
    if (chosen != objList.end()) return Unselect(chosen);
    objList.emplace_back(picture);
    picture.Child(0).SetActive(true);
    if (objList.size() > 2) Unselect(objList.begin());
  }

  void Unselect(std::vector<Ref<Node>>::iterator picture) {
    (*picture)->Child(0).SetActive(false);
    objList.erase(picture);
  }

  void ClickOk() {
    const bool right = objList.size() == 2 && std::ranges::all_of(objList, [](const Ref<Node>& picture) {
                         return picture->name == "pangxie" || picture->name == "zhizhu";
                       });
    if (!right) return ShowWrongAt(Require("rightpos"));
    if (!Win()) return;
    RunRoutine(Success());
  }

  Routine Success() {
    co_await Seconds(1);
    ShowRightAndComplete();
  }

  Ref<Node> ItemRoot;
  std::vector<Ref<AButton>> itemList;
  std::vector<Ref<Node>> objList;
  Ref<AButton> BtnOk;
};
REGISTER_COMPONENT(GameLevel1074);

}  // namespace Tolvan
