/*
 * Loads a texture from an address, draws the chosen part of it over the node's rectangle and
 * reports that part's size in texels as the preferred size.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

std::shared_ptr<Texture> TextureAt(const std::string& address) {
  if (address.ends_with(RenderTexture::kExtension)) return Assets::Require<RenderTexture>(address);
  const auto picture = Assets::Require<Picture>(address);
  // A picture smaller than half a unit would round to no texels, so each side gets at least one.
  const glm::ivec2 size = glm::clamp(glm::round(picture->Size()), 1.f, static_cast<float>(Texture::kMaxSide));
  return std::make_shared<Texture>(picture->Rasterise(size.x, size.y));
}

}  // namespace

REGISTER_COMPONENT(RawImage);

void RawImage::Describe(ClassInfo& info) {
  Graphic::Describe(info);
  info.Field("texture", [](Component& self, const FieldValue& value) {
    static_cast<RawImage&>(self).texture = value.IsNull() ? nullptr : TextureAt(value.As<std::string>());
  });
  info.Field("uvRect", [](Component& self, const FieldValue& value) {
    const auto numbers = value.As<std::vector<float>>();
    if (numbers.size() != 4) value.Refuse("[x, y, width, height]");
    const Vec2 corner{numbers[0], numbers[1]};
    // [0.5, 0, 0.5, 1] becomes the corners (0.5, 0) and (1, 1).
    static_cast<RawImage&>(self).uvRect = {corner, corner + Vec2{numbers[2], numbers[3]}};
  });
}

void RawImage::Draw(DrawList& list) { list.AddTexture(texture, GetNode().LocalRect(), color, uvRect); }

// A negative width or height in uvRect still counts as a positive size.
Vec2 RawImage::PreferredSize() const { return texture ? texture->Size() * glm::abs(uvRect.Size()) : Vec2{0}; }

}  // namespace Engine
