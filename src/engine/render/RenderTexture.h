#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace Engine {

// A texture that cameras, captures and blurs draw into; transparent until then. As an asset it is
// {"width": 256, "height": 256}. A temporary one is made with std::make_shared and freed with its last holder.
class RenderTexture final : public Texture {
 public:
  static constexpr std::string_view kExtension = ".renderTexture";
  explicit RenderTexture(const std::string& json);
  RenderTexture(int width, int height) : Texture(width, height, WithoutPixels{}) {}

 private:
  explicit RenderTexture(glm::ivec2 size) : RenderTexture(size.x, size.y) {}
};

}  // namespace Engine
