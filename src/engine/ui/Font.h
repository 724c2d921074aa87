#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Assets.h"

namespace Engine {

class Typeface;

// Names the face that a locale's texts are set in: {"face": "tw"}, "kr", "jp" or "en". Every face has all four
// scripts; they differ in the regional forms of Chinese characters and punctuation.
class Font final : public Asset {
 public:
  static constexpr std::string_view kExtension = ".font";
  explicit Font(const std::string& json);

  Typeface& Face() const;

 private:
  int faceIndex_;
};

}  // namespace Engine
