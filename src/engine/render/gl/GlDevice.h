#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlObjects.h"
#include "engine/render/gl/RasterCache.h"

namespace Engine {

// Turns draw lists into GL calls. It belongs to the window and owns every GL object, so nothing else needs a context.
class GlDevice {
 public:
  GlDevice();

  // These give the number of draw calls. `origin` is where the content lies in the window.
  int DrawToWindow(const DrawList::Content& content, glm::ivec2 origin);
  // `onTop` of what the texture holds, rather than clearing it first.
  int DrawToTexture(const DrawList::Content& content, const std::shared_ptr<RenderTexture>& target, bool onTop = false);

  // Blurred as far as `reach` to either side, in texture coordinates.
  void Copy(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& target, Vec2 reach);
  Bitmap ReadPixels(const std::shared_ptr<RenderTexture>& texture);
  // Of the rasters and textures it holds.
  size_t TextureBytes() const;

 private:
  struct Resident {
    Ref<Texture> owner;
    GlTexture texture;
    size_t bytes;
    // For a render texture.
    std::optional<GlFramebuffer> framebuffer;
    std::optional<GlRenderbuffer> stencil;
  };
  // Consecutive commands that one call draws.
  struct Batch {
    GLuint texture;
    DrawList::Clip clip;
    DrawList::Stencil stencil;
    size_t firstIndex, indexCount;
    // None of its commands has a picture or a texture.
    bool plainColour;
  };

  Resident& MakeResident(Texture& texture);
  void BindTarget(RenderTexture& target, bool withStencil);
  std::vector<Batch> BuildBatches(const DrawList::Content& content, bool endsFrame);
  void UploadGeometry() const;
  void DrawBatches(const std::vector<Batch>& batches, glm::ivec2 origin, glm::ivec2 size);
  void UseProgramFor(const Batch& batch, Vec2 viewSize);

  RasterCache rasters_;
  std::unordered_map<int, Resident> residents_;
  GlBuffer vertexBuffer_, indexBuffer_;
  GlProgram plain_;
  // Built when they are first needed.
  std::optional<GlProgram> rounded_, stencilling_, blurring_, colouring_;
  std::vector<DrawList::PixelVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace Engine
