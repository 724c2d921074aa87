#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// The base of the components that turn their node with the square of the pointer's speed while `isPress`.
class PointerTurner : public Component {
 public:
  bool isPress = false;

 protected:
  // With the pointer's movement in this frame, in screen pixels.
  virtual void Turn(Vec2 movement) = 0;

 private:
  void OnFrame() override;

  Vec2 endPos{0};
};

// Always clockwise.
class MoveCompass final : public PointerTurner {
  void Turn(Vec2 movement) override;
};

// Counter-clockwise for a move to the right, clockwise for one to the left, within 30 degrees.
class MoveCompass1 final : public PointerTurner {
 public:
  // The way it last turned, as a sign.
  float dir = -1;
  // The angle pushed so far, which may exceed what is shown.
  float v = 0;

 private:
  void Turn(Vec2 movement) override;
};

}  // namespace Tolvan
