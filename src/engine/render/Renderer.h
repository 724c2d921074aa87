#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

class Camera;
class StillLayer;
struct DrawStep;

enum class BlurPass { Horizontal, Vertical };

// The service that draws the world into the Window. Without a window it draws nothing and its textures stay blank.
class Renderer : public Object {
 public:
  // Draws and shows the scene, unless it looks as it did the last time. Says whether it drew.
  bool Draw();
  // Of the last frame that was drawn or captured, its cameras included.
  int DrawCalls() const { return drawCalls_; }

  // The scene as it stands, at the size of the canvas in the window. These work whether or not Draw is ever called.
  std::shared_ptr<RenderTexture> Capture();
  // Throws an Error when there is no window or the file cannot be written.
  void SaveScreenshot(const std::filesystem::path& png);

  // Replaces the target's texels with the source's, stretched to fit.
  void Copy(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& target);
  // The same through one pass of a Gaussian blur that reaches `size` texels to either side.
  void Blur(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& target, BlurPass pass,
            float size);
  // Premultiplied where it is not opaque.
  Bitmap ReadPixels(const std::shared_ptr<RenderTexture>& texture);

 private:
  friend class Camera;

  struct Film {
    Ref<Camera> camera;
    // What its target holds.
    DrawList::Content content;
    Ref<RenderTexture> target;
  };

  void AddCamera(Camera& camera);
  std::vector<Film>& LiveFilms();
  // Brings the cameras' textures up to date and leaves the screen in the list. These give the cameras' draw calls.
  int ListScreen();
  int RunCamera(Film& film, const std::vector<DrawStep>& steps);
  static void ListScene(DrawList& list, std::span<const DrawStep> steps, const Transform& view, const Camera* camera,
                        float restScale, int* layerCalls);
  static void ListStillLayer(DrawList& list, const DrawStep& step, std::span<const DrawStep> inside,
                             const Transform& view, float restScale, int& calls);

  std::vector<Film> films_;
  DrawList list_;
  DrawList::Content shown_;
  int drawCalls_ = 0;
};

}  // namespace Engine
