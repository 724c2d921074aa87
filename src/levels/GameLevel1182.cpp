#include "levels/Level.h"

namespace Tolvan {

// The kitten is tied up in wool. A feather only makes her play, a comb pulls the knots tighter: the scissors free her.
class GameLevel1182 final : public BaseGameMode {
  void InitEvent() override {
    skeletonRole = Require<SkeletonView>("SkeletonRole");
    skeletonRole->Play("animation", true);
    items = WireButtons(Require("Items"), {});
    for (const Ref<AButton>& item : items) {
      Node& tool = item->GetNode();
      tool.Add<DragItem>().onEndDragCB = {this, [this, tool = Ref(tool)] { DropTool(*tool); }};
    }
  }

  // Only a tool let go over the kitten counts, and only one at a time.
  void DropTool(Node& tool) {
    if (!DragItem::IsInArea(tool, -215, 208, 163, 708) || isPlay) return;
    isPlay = true;
    CallLater(&GameLevel1182::StopPlay, 1.5f);
    skeletonRole->SetToSetupPose();
    skeletonRole->ClearTrack();
    tool.SetActive(false);
    if (tool.name == "yumao" || tool.name == "xiangpi") {
      skeletonRole->Play(tool.name == "yumao" ? "animation2" : "animation3");
      skeletonRole->Queue("animation", true, 1.3f);
      Utils::PlayAudio(tool.name == "yumao" ? "Level1182/play" : "Level1182/tug");
      CallLater(&GameLevel1182::ShowError, 1.3f);
    } else if (tool.name == "jiandao") {
      if (!Win()) return;
      skeletonRole->Play("animation4");
      Utils::PlayAudio("Level1182/snip");
      CallLater(&GameLevel1182::Success, 2.3f);
    }
  }

  void StopPlay() {
    isPlay = false;
    for (const Ref<AButton>& item : items) item->GetNode().SetActive(true);
  }

  void ShowError() { ShowWrong({.block = false}); }
  void Success() { ShowRightAndComplete(); }

  Ref<SkeletonView> skeletonRole;
  std::vector<Ref<AButton>> items;
  bool isPlay = false;
};
REGISTER_COMPONENT(GameLevel1182);

}  // namespace Tolvan
