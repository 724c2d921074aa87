#pragma once

#include "mechanics/drag/DragItem.h"

// Drags that follow the finger in ways of their own. Bounds are world units, and while a lower one exceeds its upper
// one the node does not move.
namespace Tolvan {

// Always slides back, takes up its wander again once home, and reports the release after the slide has begun.
class MyDragItem final : public DragItem {
 public:
  void OnEndDrag(const PointerEvent& event) override;
};

// Sideways only; slides back.
class DragItemPosX final : public DragItem {
  void Follow(Vec2 finger) override;
};

// Sideways only; stays.
class DragItemPosXNotBack final : public StayingDragItem {
  void Follow(Vec2 finger) override;
};

// Up and down only; stays.
class DragItemY final : public StayingDragItem {
  void Follow(Vec2 finger) override;
};

// Up and down, never below where it was pressed; stays.
class DragItemPosYNotBack final : public StayingDragItem {
 public:
  float minY = 0.1f;

 private:
  void Pressed(const PointerEvent& event) override;
  void Follow(Vec2 finger) override;
};

// Sideways, within bounds if `IsClamp`; stays.
class DragItemToPositionByX final : public StayingDragItem {
 public:
  static void Describe(ClassInfo& info);

  float clampminX = 0, clampmaxX = 0;
  bool IsClamp = false;

  void SetClamp(bool val, float min, float max);

 private:
  void Follow(Vec2 finger) override;
};

// Sideways while its condition holds, within bounds unless one of them is 0; stays.
class DragItemPosXDontBack final : public StayingDragItem {
 public:
  // `{this, &Level::CanSlide}` or `{this, [this] { return ...; }}`. False while unset, and once its owner is gone.
  class Condition {
   public:
    Condition() = default;
    template <class Owner, class Function>
    Condition(Owner* owner, Function test)
        : ask_(owner, [owner, test](bool& holds) {
            if constexpr (std::is_member_function_pointer_v<Function>)
              holds = (owner->*test)();
            else
              holds = test();
          }) {}

    bool operator()() const;

   private:
    Callback<bool&> ask_;
  };

  Condition condition;
  float minx = 0, maxx = 0;

  void SetCondition(Condition antion, float min, float max);

 private:
  void Follow(Vec2 finger) override;
};

// Free within 228 canvas units of the anchored position `pos`; stays.
class DragItemToPos final : public StayingDragItem {
 public:
  static void Describe(ClassInfo& info);

  Vec2 pos{0, -123};

 private:
  void Follow(Vec2 finger) override;
};

// A sideways push that climbs a ramp to the left of where it was pressed; slides back.
class DragItemPosXY final : public DragItem {
  void Follow(Vec2 finger) override;
};

// A free drag that lets presses through to what is above it, and always slides back to where the level began.
class DragItem1 final : public Component, public DragHandler, public EndDragHandler {
 public:
  Vec2 orgPos{0}, tarPos{0};
  PointerCallback onDragCB, onEndDragCB;

  void SetOnDragListener(PointerCallback callback) { onDragCB = std::move(callback); }
  void SetOnEndDragListener(PointerCallback callback) { onEndDragCB = std::move(callback); }

  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnFirstFrame() override { orgPos = GetNode().Position(); }
};

}  // namespace Tolvan
