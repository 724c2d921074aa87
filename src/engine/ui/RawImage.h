#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Shows a texture, or nothing without one. In a template, `texture` is the address of a render texture, or of a
// picture, which is rasterised at one texel per unit; `uvRect` is [x, y, width, height].
class RawImage final : public Graphic {
 public:
  static void Describe(ClassInfo& info);

  std::shared_ptr<Texture> texture;
  // The part of the texture that is shown.
  Rect uvRect = kWholeUv;

  void Draw(DrawList& list) override;
  Vec2 PreferredSize() const override;
};

}  // namespace Engine
