#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/animation/Spline.h"
#include "engine/input/PointerHandlers.h"

namespace Tolvan {

// A junction that reports presses, and names what meets in it.
class LinePointItem final : public Component, public PointerDownHandler {
 public:
  static void Describe(ClassInfo& info);

  std::vector<Ref<SplinePoint>> segmentList;
  std::vector<Ref<Spline>> uiSplineList;
  // With the world point that was pressed, which is kept in `tarPos`.
  Callback<Vec2, LinePointItem&> onPointerDown;
  Vec2 tarPos{0};

  const std::vector<int>& GroupIndexs() const { return groupIndexs; }
  void SetPointerListener(Callback<Vec2, LinePointItem&> callback) { onPointerDown = std::move(callback); }

  void OnPointerDown(const PointerEvent& event) override;

 private:
  std::vector<int> groupIndexs;
};

}  // namespace Tolvan
