#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// A card whose first child is a close button. Closing only shrinks it away for a moment, in which the level restacks
// it.
class ErrorItem final : public Component {
 public:
  // For the level's own bookkeeping.
  int layer = 0;
  Callback<ErrorItem&> closeCb;

  void SetCb(Callback<ErrorItem&> callback) { closeCb = std::move(callback); }
  void SetLayer(int value) { layer = value; }
  void ClickBtnClose();
  // Pops the card up again.
  void PlayAnimation();

 private:
  void OnCreate() override;
  void SetIdling(bool idling);
};

}  // namespace Tolvan
