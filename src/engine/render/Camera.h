#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Space.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace Engine {

// With a target texture, a camera films the scene around its node into that texture. Without one it stands for the
// screen, whose view is fixed (see Space.h): that is the main camera.
class Camera final : public Component {
 public:
  static void Describe(ClassInfo& info);

  // Half the height of what it films, in world units, whatever its node's scale.
  float orthographicSize = kWorldHalfHeight;
  // The main camera's counts only if it is opaque.
  Color background{0, 0, 0, 0};
  // The layers it films; all when empty. A node without a layer is on its parent's.
  std::vector<std::string> layers;
  std::shared_ptr<RenderTexture> targetTexture;
  // At the end of every frame in which the camera runs, drawn or not. Renderer::Capture gives the frame's picture.
  Event<> onEndOfRendering;

  // For a camera with a target, "screen" points are texels of that texture.
  Vec2 ScreenToWorld(Vec2 point) const { return View().Inverse().Point(point); }
  Vec2 WorldToScreen(Vec2 point) const { return View().Point(point); }
  // From the world to the screen.
  Transform View() const;

 private:
  void OnCreate() override;
  void EndFrame();
};

}  // namespace Engine
