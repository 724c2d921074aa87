#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// Darts endlessly between random local points from -1 to 0.9, so the parent's scale sets how far it roams.
class PlayerMove final : public Component {
 public:
  // No leg is under way.
  bool isComplete = true;

  void RandomPos();

 private:
  void OnFrame() override;
};

// Pulses endlessly between random scales from 0.7 to 1.1, one a second.
class RandomScale final : public Component {
 public:
  // No pulse is under way.
  bool isComplete = true;

  void Randomscale();

 private:
  void OnFrame() override;
};

}  // namespace Tolvan
