#pragma once

#include "core/Prelude.h"
#include "engine/render/Picture.h"

namespace Tolvan {

// Gives the image on its node the language's picture. The template's own is the Chinese one, and stands in for any that
// is not set.
class ImageLocalize final : public Component {
 public:
  static void Describe(ClassInfo& info);

  void UpdateSprite();

  std::shared_ptr<Picture> spriteEN, spriteJP, spriteKR;
  bool needNativeSize = true;

 private:
  void OnCreate() override { UpdateSprite(); }
};

}  // namespace Tolvan
