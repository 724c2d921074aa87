#include "scenes/Story.h"

namespace Tolvan {

// Bea's kitchen. The sticky paw on the back door is there all along, but only after a good look round do the drips
// show where it leads. The newspaper opens when it is found, and closes with a tap.
class SceneTwo1028 final : public SceneObjectBase {
  static constexpr int kFindsBeforeDrips = 4;

  void InitEvent() override {
    SceneObjectBase::InitEvent();
    bloodObj = Bg("images/blood");
    bloodBtn = Bg<AButton>("Items/bloodBtn");
    bloodBtn->Require<Image>().catchesHits = false;
    bloodObj->SetActive(false);
    newsObj = Require<AButton>("windows/Obj_news");
    newsObj->GetNode().SetActive(false);
    newsObj->onClick.Add(this, &SceneTwo1028::CloseNews);
    newsBtn = Bg<AButton>("Items/newsBtn");
    newsBtn->onClick.Add(this, &SceneTwo1028::ShowNews);
  }

  void ClickClueItem(Node& item) override {
    SceneObjectBase::ClickClueItem(item);
    if (FoundCount() < kFindsBeforeDrips) return;
    bloodBtn->Require<Image>().catchesHits = true;
    bloodObj->SetActive(true);
  }

  void ShowNews() {
    Utils::PlayAudio("story/rustle");
    newsObj->GetNode().SetActive(true);
  }

  void CloseNews() { newsObj->GetNode().SetActive(false); }

  Ref<Node> bloodObj;
  Ref<AButton> bloodBtn, newsBtn, newsObj;
};

REGISTER_COMPONENT(SceneTwo1028);

}  // namespace Tolvan
