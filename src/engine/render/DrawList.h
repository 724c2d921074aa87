#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

namespace Engine {

class MeshEffect;

// What one view shows, from back to front, as plain data: making one needs no window, and two equal lists look alike.
class DrawList {
 public:
  // --- For a Graphic's Draw. Everything is in its node's own space, and is faded, masked and culled by the list.

  // Smooth at its rounded corners, and at its edges when it is turned.
  void AddBox(const Rect& rect, Color color, float radius = 0);
  void AddPicture(const std::shared_ptr<Picture>& picture, const Rect& rect, Color color = {});
  // For glyphs and the like. The bitmap enters the shared atlas on first use under its own identity, so keep the
  // pointer for as long as it is shown, and never change the pixels.
  void AddBitmap(const std::shared_ptr<const Bitmap>& bitmap, const Rect& rect, Color color = {});
  void AddTexture(const std::shared_ptr<Texture>& texture, const Rect& rect, Color color = {},
                  const Rect& uv = kWholeUv);
  // In its vertices' colours alone.
  void AddMesh(const Mesh& mesh);
  // `wholeSize` is how large the whole picture would be on this mesh, which decides how finely it is rasterised.
  void AddMesh(const Mesh& mesh, const std::shared_ptr<Picture>& picture, Vec2 wholeSize);

  // Device pixels per unit of the node's space, right now.
  float PixelsPerUnit() const;
  // The same in a few coarse steps, exact at scale 1: what to rasterise at, so that a scale tween reuses its bitmaps.
  float RasterScale() const;
  // The nearest corner of a device pixel, where a bitmap is sharpest; the point itself on a turned or scaled node.
  Vec2 Snapped(Vec2 point) const;
  // False when none of it would show.
  bool IsVisible(const Rect& rect) const;

  // --- For the walk over the scene.

  // Where the graphic that draws next stands.
  struct Placement {
    Transform toPixels;
    float opacity = 1;
    std::vector<const MeshEffect*> effects;
  };
  // In pixels of the view, y up.
  struct Clip {
    Rect bounds;
    // A box with round corners that clips as well, unless the radius is 0.
    Rect roundedBox;
    float radius = 0;
    int stencilDepth = 0;
    bool operator==(const Clip&) const = default;
  };

  // Empties the list. `restScale` is the pixels per unit of a canvas node that is not scaled.
  void Begin(glm::ivec2 size, Color background, float restScale);
  Placement& Place() { return placement_; }
  // Each push clips what follows, until its PopMask.
  void PushBoxMask(const Rect& rect, float radius);
  // The mask is whatever `draw` adds, where that is at least half opaque.
  void PushShapeMask(const std::function<void()>& draw);
  void PopMask();

  // --- For the device.

  // At most one is set; none means plain colour.
  struct Paint {
    std::shared_ptr<const Picture> picture;
    std::shared_ptr<const Bitmap> bitmap;
    std::shared_ptr<Texture> texture;
    glm::ivec2 pictureSize{0};
    uint64_t textureVersion = 0;
    bool operator==(const Paint&) const = default;
  };
  enum class Stencil { Test, Raise, Lower };
  struct Command {
    Paint paint;
    Clip clip;
    Stencil stencil = Stencil::Test;
    uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    bool operator==(const Command&) const = default;
  };
  struct PixelVertex {
    Vec2 position, uv;
    Pixel premultiplied;
    bool operator==(const PixelVertex&) const = default;
  };
  struct Content {
    glm::ivec2 size{0};
    Color background;
    std::vector<Command> commands;
    std::vector<PixelVertex> vertices;
    // Counted from their command's first vertex.
    std::vector<uint32_t> indices;
    // Pictures that an opaque box hides wholly, such as a scene under its card, to be made ready for when they show.
    std::vector<Paint> hidden;
    bool operator==(const Content&) const = default;
  };
  const Content& Result() const { return content_; }

 private:
  struct OpenMask {
    Clip outer;
    size_t firstCommand = 0, commandCount = 0;
  };

  bool IsUpright() const;
  bool HidesEverything(const Rect& rect, Color color) const;
  // Whether a box in that colour, drawn now, hides all that lies beneath it.
  bool IsOpaque(Color color) const;
  void DropWhatLiesWithin(const Rect& box);
  glm::ivec2 RasterSize(const Picture& picture, Vec2 shownSize) const;
  void AddRect(const Rect& rect, Color color, const Rect& uv, Paint paint);
  void Add(const Mesh& mesh, Paint paint);
  void Record(const Mesh& mesh, Paint paint);

  Content content_;
  float restScale_ = 1;
  Placement placement_;
  Clip clip_;
  Stencil stencil_ = Stencil::Test;
  std::vector<OpenMask> masks_;
  Mesh scratch_;
};

}  // namespace Engine
