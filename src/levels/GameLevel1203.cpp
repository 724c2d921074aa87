/*
 * Takes three passed strokes instead of one. Each stroke uses needCount to pick a row of kLaughs,
 * which sets the role's two animations and the size of the fire, and the last row ends the
 * drawing.
 */
#include <array>

#include "levels/families/DrawLineLevel.h"

namespace Tolvan {

// No matches for the marshmallow: tickle the dragon three times, and each laugh is a bigger flame.
class GameLevel1203 final : public DrawLineLevel {
  struct Laugh {
    const char* burst;
    const char* giggle;
    float giggleAfter;
    float fireScale;
  };
  // The number of rows is also the number of strokes needed, since OnStrokePassed compares
  // needCount with the size.
  static constexpr std::array<Laugh, 3> kLaughs{{{"animation2", "animation3", 1.8f, 0.3f},
                                                 {"animation4", "animation5", 2.2f, 0.4f},
                                                 {"animation6", "animation7", 1.8f, 0.5f}}};

  void InitEvent() override {
    DrawLineLevel::InitEvent();
    missPause = 0.5f;
    SkeletonHuo = Require<SkeletonView>("SkeletonHuo");
    SkeletonRole = Require<SkeletonView>("SkeletonRole");
    SkeletonRole->Play("animation", true);
    BlinkTipLine();
  }

  void OnStrokePassed() override {
    CallLater(&GameLevel1203::ClearLine, 0);
    // The row is picked before the count goes up: the first stroke uses row 0 with scale 0.3, the
    // third uses row 2 with scale 0.5 and leaves needCount at 3.
    SwitchAni(kLaughs[needCount++]);
    if (needCount == kLaughs.size()) FinishDrawing(1.5f);
  }

  void SwitchAni(const Laugh& laugh) {
    SkeletonRole->Play(laugh.burst);
    SkeletonRole->Queue(laugh.giggle, true, laugh.giggleAfter);
    SkeletonHuo->GetNode().SetActive(true);
    SkeletonHuo->GetNode().scale = Vec2{laugh.fireScale};
    SkeletonHuo->Play("idle", true);
  }

  Ref<SkeletonView> SkeletonRole, SkeletonHuo;
  size_t needCount = 0;
};
REGISTER_COMPONENT(GameLevel1203);

}  // namespace Tolvan
