#pragma once

#include "core/Prelude.h"

namespace Engine {
class Camera;
class Canvas;
class EventSystem;
}  // namespace Engine

namespace Tolvan {

// The root of all pages, and the input block. The block keeps no count: one unblock lifts any number of them.
class UIRoot final : public Component {
 public:
  Canvas& MainCanvas() const;
  // Null before the game manager is there.
  Camera* UICamera() const;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { UnRegsiterPubSub(); }

  void RegsiterPubSub();
  void UnRegsiterPubSub();
  void OnRequestScreenBlock();
  void OnRequestScreenUnblock();

  Ref<EventSystem> eventSystem;
};

}  // namespace Tolvan
