#pragma once

#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {

// Turns each finger's moves into pointer events for the nodes it hits. Switching it off blocks input and cancels the
// gestures under way. Of several, only the newest works.
//
// A frame has at most one click. Any other waits for the next, so that a block which the first one asks for stops it.
class EventSystem final : public Component {
 public:
  static constexpr float kDragThreshold = 10;

  // Null when there is none.
  static EventSystem* Current();
  // No event system is running, so no node hears of a finger.
  static bool IsBlocked();

  // Whether a finger that is down would click this node if it were lifted now.
  bool IsAboutToClick(const Node& node) const;

 private:
  struct Gesture {
    PointerEvent event;
    Ref<Node> upTarget, clickTarget, dragTarget, enterTarget, exitTarget;
    // Where the finger was at the end of the previous frame, so each drag step carries that frame's movement.
    Vec2 lastSeen{0};
    // The finger has gone, and its click waits for its turn.
    bool lifted = false;
    bool over = false;
  };

  void OnCreate() override;
  void OnDeactivate() override;

  void Step();
  void Apply(const Input::FingerChange& change);
  void Press(int finger, Vec2 point);
  void Follow(Gesture& gesture);
  void Hover(Gesture& gesture, Node* hit);
  void Drag(Gesture& gesture);
  void Release(Gesture& gesture);
  void Cancel(Gesture& gesture);
  void Forget(Gesture& gesture);
  void TurnWheel(const Input& input);

  // Shared, because any handler may block input and so end the gesture that is being delivered.
  std::vector<std::shared_ptr<Gesture>> gestures_;
  bool clickedThisFrame_ = false;
};

}  // namespace Engine
