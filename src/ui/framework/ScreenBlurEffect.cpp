/*
 * Serves two kinds of screenshot request, each with its own callback. A blur request enables the
 * component, and the camera's end-of-rendering event then captures the screen, shrinks and blurs
 * it and hands it over. A plain request waits until GetScreenShot is called with a source texture.
 * Both share the enabled state and render_blur_screenShot, which tells OnFrameRendered whether a
 * blur is wanted.
 */
#include "ui/framework/ScreenBlurEffect.h"

#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "ui/framework/InstanceOf.h"

namespace Tolvan {

REGISTER_COMPONENT(ScreenBlurEffect);

void ScreenBlurEffect::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("blur_size", &ScreenBlurEffect::blur_size);
  info.Field("blur_iteration", &ScreenBlurEffect::blur_iteration);
  info.Field("blur_spread", &ScreenBlurEffect::blur_spread);
  info.Field("blur_down_sample", &ScreenBlurEffect::blur_down_sample);
}

ScreenBlurEffect* ScreenBlurEffect::Instance() { return InstanceOf<ScreenBlurEffect>().Get(); }

void ScreenBlurEffect::OnCreate() {
  Require<Camera>().onEndOfRendering.Add(this, &ScreenBlurEffect::OnFrameRendered);
  InstanceOf<ScreenBlurEffect>() = this;
  SetEnabled(false);
}

void ScreenBlurEffect::EnableBlurRender(const BlurData* /*data*/, ShotCallback callback) {
  render_blur_screenShot = true;
  blur_callback = std::move(callback);
  SetEnabled(true);
}

void ScreenBlurEffect::DisabledBlurRender() {
  render_blur_screenShot = false;
  SetEnabled(false);
}

void ScreenBlurEffect::EnbaleScreenRender(ShotCallback callback) {
  screen_callback = std::move(callback);
  // A blur that was still pending is given up, since OnFrameRendered does nothing without this
  // flag.
  render_blur_screenShot = false;
  SetEnabled(true);
}

void ScreenBlurEffect::DisabelScreenRender() { SetEnabled(false); }

void ScreenBlurEffect::GetScreenShot(const std::shared_ptr<RenderTexture>& src) {
  // Emptied before the call, so the callback can ask for another shot without having its request
  // wiped.
  const ShotCallback callback = std::exchange(screen_callback, nullptr);
  if (!callback) return;
  const auto shot = std::make_shared<RenderTexture>(src->Width(), src->Height());
  Service<Renderer>().Copy(src, shot);
  callback(shot);
}

void ScreenBlurEffect::OnFrameRendered() {
  if (!IsEnabled() || !render_blur_screenShot) return;
  // Ends the request before the callback runs; a new request made from inside it would otherwise
  // be switched off again.
  DisabledBlurRender();
  std::shared_ptr<RenderTexture> shot;
  // If capturing or blurring fails, `shot` stays null and the callback below still runs.
  Guarded([&] { shot = Blurred(Service<Renderer>().Capture()); });
  std::exchange(blur_callback, nullptr)(shot);
}

std::shared_ptr<RenderTexture> ScreenBlurEffect::Blurred(const std::shared_ptr<RenderTexture>& screen) const {
  if (!screen) return nullptr;
  // A side of 1080 with a down sample of 4 becomes 270. Divisors below 1 count as 1, and no side
  // falls below 1 pixel.
  const auto shrunk = [&](int side) { return std::max(side / std::max(blur_down_sample, 1), 1); };
  const auto result = std::make_shared<RenderTexture>(shrunk(screen->Width()), shrunk(screen->Height()));
  const auto halfway = std::make_shared<RenderTexture>(result->Width(), result->Height());

  Renderer& renderer = Service<Renderer>();
  renderer.Copy(screen, result);
  for (int round = 1; round <= blur_iteration; ++round) {
    // The blur widens each round: with size 1 and spread 1, rounds 1 to 4 use 2, 3, 4 and 5.
    const float size = blur_size * (1 + blur_spread * round);
    renderer.Blur(result, halfway, BlurPass::Horizontal, size);
    // The second pass writes back into `result`, so it holds the finished picture after any number
    // of rounds, even none.
    renderer.Blur(halfway, result, BlurPass::Vertical, size);
  }
  return result;
}

}  // namespace Tolvan
