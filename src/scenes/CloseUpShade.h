#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// On a close-up that takes taps: while it is open, the scene's dim sheet lies over the picture and takes the taps that
// miss the close-up, so that nothing behind it is found or opened by them.
class CloseUpShade final : public Component {
 public:
  // Every such close-up of the scene: a node outside the picture with a cross, "Close", whose own image catches taps
  // and is smaller than the picture. Close-ups that let taps through to what they show are left as they are. The sheet
  // lies just over the picture.
  static void ShadeAll(Node& scene, Node& sheet);

 protected:
  void OnActivate() override { SetOpen(true); }
  void OnDeactivate() override { SetOpen(false); }

 private:
  void SetOpen(bool open);

  Ref<Node> sheet;
  bool open = false;
};

}  // namespace Tolvan
