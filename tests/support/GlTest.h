#pragma once

#include <cstdlib>

#include "engine/base/Space.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "support/WorldTest.h"

// A world with an offscreen window of the canvas's size, for tests that look at what is really drawn.
class GlTest : public WorldTest {
 protected:
  explicit GlTest(std::optional<glm::ivec2> windowSize = {}) : window({.offscreen = true, .size = windowSize}) {
    canvas.Add<Engine::Canvas>().FitScreen();
  }

  // Captures the scene for ColorAt.
  void Look() { shot = renderer.ReadPixels(renderer.Capture()); }
  // At a point in canvas units, as 0xRRGGBB.
  uint32_t ColorAt(float x, float y) const {
    const glm::ivec2 at = (Engine::Vec2{x, -y} / Engine::kCanvasSize + 0.5f) * Engine::Vec2{shot.width, shot.height};
    const Engine::Pixel pixel = shot.At(at.x, at.y);
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
  }

  Engine::Window window;
  Engine::Renderer& renderer = Engine::Service<Engine::Renderer>();
  // A root that covers the screen.
  Engine::Node& canvas = Engine::Node::Create("Canvas");
  Engine::Bitmap shot;
};

// Within rounding of a colour written as 0xRRGGBB.
MATCHER_P(IsColor, rgb, "") {
  *result_listener << "which is 0x" << std::hex << arg;
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>(arg >> shift & 0xff) - static_cast<int>(rgb >> shift & 0xff)) > 3) return false;
  return true;
}
