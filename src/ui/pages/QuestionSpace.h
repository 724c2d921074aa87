#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// On a level's root: how much room the level leaves for its question, from the top bar down. Without one the question
// keeps to a strip that clears even the tallest scene.
class QuestionSpace final : public Component {
 public:
  static constexpr float kStripHeight = 92;

  static void Describe(ClassInfo& info) {
    Component::Describe(info);
    info.Field("height", &QuestionSpace::height);
  }

  // 0 for a level that writes the question itself, because a word of it is part of the puzzle.
  float height = kStripHeight;
};

}  // namespace Tolvan
