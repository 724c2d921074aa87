#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace Engine {

class GlDevice;

// The window and its GL context. At most one exists at a time; it may outlive any number of worlds, and a world runs
// without one. The canvas is scaled to fit it, between ink-coloured bars.
class Window {
 public:
  struct Options {
    std::string title;
    // Needs no display.
    bool offscreen = false;
    // By default the canvas's shape, as large as fits the screen; offscreen, the canvas's own size.
    std::optional<glm::ivec2> size;
  };

  // Throws an Error that says what is missing when there is no display or no OpenGL ES 3.
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Null when there is none.
  static Window* Current();

  // In the units of mouse events.
  Vec2 Size() const;
  // From a mouse position (from the top left, y down) to a screen point, which lies off the canvas over the bars.
  Vec2 ToScreenPoint(Vec2 windowPoint) const;

  // --- For the renderer.

  // Where the canvas lies, in device pixels from the bottom left.
  struct Viewport {
    glm::ivec2 origin, size;
  };
  Viewport CanvasViewport() const;
  GlDevice& Device() const;
  // Since the last Present it was uncovered or resized, so even an unchanged picture must be drawn again.
  bool NeedsRepaint() const;
  void Present();

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

}  // namespace Engine
