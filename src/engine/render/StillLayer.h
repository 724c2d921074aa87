#pragma once

#include <memory>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace Engine {

// Draws its node's descendants into a texture of their own and shows that, drawing into it again only when what they
// show changes, and then only what was added on top when that is all. It is for many graphics that mostly stand still,
// such as drawn strokes, which a software rasteriser would otherwise fill anew in every frame. They are cut to the
// bounds of the node's rectangle on the screen, and cameras film them as they are.
class StillLayer final : public Component {
 public:
  static void Describe(ClassInfo& info);

  // The commands of `now` beyond those of `before`, when `now` starts with all of `before` and adds only plain
  // drawing, which can go onto what `before` left in a texture. Their vertices count from the first of them.
  static std::optional<DrawList::Content> Added(const DrawList::Content& before, const DrawList::Content& now);

 private:
  friend class Renderer;

  // Reused from frame to frame, so that its vectors keep their room.
  DrawList list_;
  // What the texture holds.
  DrawList::Content drawn_;
  std::shared_ptr<RenderTexture> texture_;
};

}  // namespace Engine
