#pragma once

#include <memory>

#include "core/Prelude.h"

namespace Engine {
class RenderTexture;
}

namespace Tolvan {

struct BlurData {
  float blur_size = 1;
  int blur_iteration = 4;
  int blur_down_sample = 4;
  float blur_spread = 1;
};

// Takes the blurred screenshot that lies behind popups. It is enabled only while a request is pending.
class ScreenBlurEffect : public Component {
 public:
  // The receiver owns the picture. It is null if the screen could not be captured.
  using ShotCallback = Callback<std::shared_ptr<RenderTexture>>;

  static void Describe(ClassInfo& info);
  // Null if the scene has none.
  static ScreenBlurEffect* Instance();

  // Asks for one screenshot, of the next frame. The effect's own settings apply, not `data`.
  void EnableBlurRender(const BlurData* data, ShotCallback callback);
  void DisabledBlurRender();
  void EnbaleScreenRender(ShotCallback callback);
  void DisabelScreenRender();
  // Hands a copy of `src` to the callback of EnbaleScreenRender, once.
  void GetScreenShot(const std::shared_ptr<RenderTexture>& src);

 private:
  void OnCreate() override;
  void OnFrameRendered();
  std::shared_ptr<RenderTexture> Blurred(const std::shared_ptr<RenderTexture>& screen) const;

  float blur_size = 1;
  int blur_iteration = 4;
  float blur_spread = 1;
  int blur_down_sample = 4;
  bool render_blur_screenShot = false;
  ShotCallback blur_callback, screen_callback;
};

}  // namespace Tolvan
