#include "levels/Level.h"
#include "mechanics/drag/SwipeDrags.h"

namespace Tolvan {

// The snake looks longest, until the frog's tongue is pulled out.
class GameLevel1006 final : public BaseGameMode {
  // The tongue's widths: let go beyond the first, it shoots out to the second.
  static constexpr float kShootsFrom = 80, kFullTongue = 314;
  static constexpr float kGrowthPerFrame = 2, kLongestRule = 470, kRuleLag = 11;

  void InitEvent() override {
    frog = Require("Items/Item2/frog/frog");
    tongue = frog->Require("tongueImg");
    frogDrag = Require("Items/Item2/frog/tongue");
    rule = Require("Items/Item2/rule");
    length = rule->Require<Label>("length");
    startWidth = tongue->Size().x;
    startRuleWidth = rule->Size().x;
    WireButtons(Require("Items"), {this, &GameLevel1006::OnClickThis});
    dragItem = frogDrag->Add<DragItemX>();
    dragItem->SetPointDownListener({this, [this] { pulling = false; }});
    dragItem->SetOnDragListener({this, &GameLevel1006::UpdateRuleLength});
    dragItem->SetOnEndDragListener({this, [this] { isDrag = false; }});
  }

  void UpdateRuleLength(const PointerEvent& event) {
    // The tongue is pulled, not swiped: the way the finger went before the drag began counts too, so it keeps up.
    if (!std::exchange(pulling, true))
      dragItem->dataValue.x =
          std::max(0.f, dragItem->dataValue.x + (event.position - event.pressPosition - event.delta).x);
    // A flick must not carry the tongue further than it would shoot.
    const float dx = std::min(dragItem->dataValue.x, kFullTongue + kGrowthPerFrame - startWidth);
    if (isOk || dx <= 0 || tongue->Size().x >= kFullTongue) return;
    isDrag = true;
    const auto toOneDecimal = [](double value) { return std::nearbyint(value * 10) / 10; };
    const double decimetre = toOneDecimal(startRuleWidth / 6);
    length->SetText(fmt::format("{:g}m", toOneDecimal(dx / decimetre) / 10 + 0.6));
    tongue->SetSize({dx + startWidth, 26});
    frog->SetSize({dx + 160, 182});
    frogDrag->SetSize({dx + 56, 38});
    rule->SetSize({dx + startRuleWidth - kRuleLag, 26});
  }

  void OnFrame() override {
    BaseGameMode::OnFrame();
    if (isOk || isDrag || tongue->Size().x < kShootsFrom) return;
    if (rule->Size().x <= kLongestRule) rule->sizeDelta.x += kGrowthPerFrame;
    if (tongue->Size().x > kFullTongue) return CatchFly();
    tongue->sizeDelta.x += kGrowthPerFrame;
    frog->sizeDelta.x += kGrowthPerFrame;
  }

  void CatchFly() {
    isOk = true;
    length->SetText("1.4m");
    frogDrag->SetActive(false);  // From now on a tap on the tongue is a tap on the frog.
    Require<SkeletonView>("Items/Item2/Fly").Play("caught", true);
    Utils::PlayAudio("other/bo");
  }

  void OnClickThis(Node& animal) {
    const bool isFrog = &animal == frog.Get();
    if (!isFrog || !isOk) return ShowWrongAt(isFrog ? *rule : animal.Parent()->Require("rule"));
    if (Win()) ShowRightAndCompleteAt(*rule);
  }

  Ref<Node> frog, tongue, frogDrag, rule;
  Ref<Label> length;
  Ref<DragItemX> dragItem;
  float startWidth = 0, startRuleWidth = 0;
  bool isDrag = false, isOk = false, pulling = false;
};
REGISTER_COMPONENT(GameLevel1006);

}  // namespace Tolvan
