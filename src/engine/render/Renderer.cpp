/*
 * Turns the scene's ordered steps into draw lists and hands those to the GL device, for the
 * window, for cameras' textures and for captures. Draw and Capture both go through ListScreen,
 * which runs the cameras first, since the screen may show what they film. The cameras share list_
 * with the screen, so the screen has to be listed last. Still layers draw into their own textures
 * while the screen is being listed. Cameras, layers and the window keep the content they drew last
 * and compare the new list with it to skip needless drawing.
 */
#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshEffect.h"
#include "engine/render/StillLayer.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace Engine {
namespace {

GlDevice* Device() { return Window::Current() ? &Window::Current()->Device() : nullptr; }

glm::ivec2 ScreenSize() {
  return Window::Current() ? Window::Current()->CanvasViewport().size : glm::ivec2{kCanvasSize};
}

// A camera with no layers listed films all of them.
bool Films(const Camera& camera, const DrawStep& step) {
  if (!camera.layers.empty() && std::ranges::find(camera.layers, step.layer) == camera.layers.end()) return false;
  // A texture cannot be read while it is being drawn into.
  const auto* raw = dynamic_cast<const RawImage*>(step.graphic);
  return !raw || raw->texture != camera.targetTexture;
}

void PushMask(DrawList& list, const DrawStep& step) {
  const auto* image = dynamic_cast<const Image*>(step.graphic);
  // A completely filled image without a sprite is just its rectangle, and so is a step without a
  // graphic. Other graphics have to be drawn to give the mask its shape.
  if (!step.graphic || (image && !image->sprite && image->fillAmount >= 1))
    list.PushBoxMask(step.node->LocalRect(), image ? image->radius : 0);
  else
    list.PushShapeMask([&] { step.graphic->Draw(list); });
}

// Where the layer that begins at `begin` ends: at its EndLayer, or at the end of the steps.
size_t LayerEnd(std::span<const DrawStep> steps, size_t begin) {
  // `begin` must be a BeginLayer, or the depth is 0 at once. Begin, Begin, End, End gives 1, 2, 1,
  // 0, so a nested layer's end is passed over.
  int depth = 0;
  for (size_t i = begin; i < steps.size(); ++i) {
    depth += steps[i].kind == DrawStep::Kind::BeginLayer ? 1 : steps[i].kind == DrawStep::Kind::EndLayer ? -1 : 0;
    if (depth == 0) return i;
  }
  return steps.size();
}

}  // namespace

// `view` leads from the world to pixels. The screen has no camera of its own. Still layers are kept only where
// `layerCalls` counts their draw calls; elsewhere what they hold is listed as it is.
void Renderer::ListScene(DrawList& list, std::span<const DrawStep> steps, const Transform& view, const Camera* camera,
                         float restScale, int* layerCalls) {
  for (size_t i = 0; i < steps.size(); ++i) {
    const DrawStep& step = steps[i];
    if (step.kind == DrawStep::Kind::BeginLayer && layerCalls && Device()) {
      const size_t end = LayerEnd(steps, i);
      if (step.opacity > 0) ListStillLayer(list, step, steps.subspan(i + 1, end - i - 1), view, restScale, *layerCalls);
      // The loop goes on after the EndLayer, even when the layer is invisible and nothing was
      // listed.
      i = end;
      continue;
    }
    if (step.opacity <= 0 || (camera && !Films(*camera, step))) continue;
    DrawList::Placement& placement = list.Place();
    placement.toPixels = view * step.toWorld;
    placement.opacity = step.opacity;
    // Effects left from the step before would otherwise bend this one too.
    placement.effects.clear();
    for (const auto& component : step.node->Components())
      if (component.get() != step.graphic && component->IsEnabled())
        if (const auto* effect = dynamic_cast<const MeshEffect*>(component.get())) placement.effects.push_back(effect);

    // `hidden` holds back plain graphics alone: a hidden mask still shapes what lies inside it.
    if (step.kind == DrawStep::Kind::BeginMask)
      PushMask(list, step);
    else if (step.kind == DrawStep::Kind::EndMask)
      list.PopMask();
    else if (step.kind == DrawStep::Kind::Graphic && !step.hidden)
      Guarded([&] { step.graphic->Draw(list); });
  }
}

void Renderer::ListStillLayer(DrawList& list, const DrawStep& step, std::span<const DrawStep> inside,
                              const Transform& view, float restScale, int& calls) {
  StillLayer& layer = step.node->Require<StillLayer>();
  const Rect shown = (view * step.toWorld).Bounds(step.node->LocalRect());
  // Whole texels, so that the texture shows one to one.
  const glm::ivec2 corner = glm::max(glm::floor(shown.min), Vec2{0});
  // Bounds from 10.3 to 50.6 give corner 10 and size 41. The cut to the list's size makes this
  // zero or negative for a layer off the screen.
  const glm::ivec2 size = glm::ivec2(glm::min(glm::ceil(shown.max), Vec2{list.Result().size})) - corner;
  if (size.x <= 0 || size.y <= 0) return;

  layer.list_.Begin(size, {0, 0, 0, 0}, restScale);
  // Shifted so that the pixel at `corner` lands on the texture's origin. With no `layerCalls`,
  // layers nested inside are listed flat into this one.
  ListScene(layer.list_, inside, Transform{.origin = -Vec2{corner}} * view, nullptr, restScale, nullptr);
  const DrawList::Content& wanted = layer.list_.Result();
  if (wanted.commands.empty()) return;
  if (!layer.texture_ || layer.texture_->Size() != Vec2{size}) {
    layer.texture_ = std::make_shared<RenderTexture>(size.x, size.y);
    // A new texture is blank; with the old record, Added could ask for the additions alone and
    // lose everything beneath them.
    layer.drawn_ = {};
  }
  if (wanted != layer.drawn_) {
    const auto added = StillLayer::Added(layer.drawn_, wanted);
    calls += Device()->DrawToTexture(added ? *added : wanted, layer.texture_, added.has_value());
    // The whole content is kept, not just the addition, because the texture now holds both.
    layer.drawn_ = wanted;
  }
  // The rectangle is already in pixels and the steps inside brought their own opacity, so the
  // placement of an earlier step must not apply.
  list.Place() = {};
  list.AddTexture(layer.texture_, {Vec2{corner}, Vec2{corner + size}});
}

bool Renderer::Draw() {
  Window* window = Window::Current();
  if (!window) return false;
  const int cameraCalls = ListScreen();
  // Cameras and layers may have drawn by now, but with an unchanged screen drawCalls_ keeps the
  // number of the last frame shown.
  if (list_.Result() == shown_ && !window->NeedsRepaint()) return false;
  shown_ = list_.Result();
  drawCalls_ = cameraCalls + window->Device().DrawToWindow(shown_, window->CanvasViewport().origin);
  window->Present();
  return true;
}

int Renderer::ListScreen() {
  const std::vector<DrawStep> steps = DrawOrder();
  int cameraCalls = 0;
  Color background = kInk;
  for (Film& film : LiveFilms()) {
    cameraCalls += RunCamera(film, steps);
    const Camera& camera = *film.camera;
    // Of several running cameras that film to the screen with an opaque background, the last one
    // decides.
    if (camera.IsRunning() && !camera.targetTexture && camera.background.a == 1) background = camera.background;
  }

  const Vec2 size = ScreenSize();
  const Vec2 pixelsPerUnit = size / kCanvasSize;
  list_.Begin(size, background, pixelsPerUnit.y);
  ListScene(list_, steps, Transform::From(size / 2.f, 0, pixelsPerUnit * kCanvasUnitsPerWorldUnit), nullptr,
            pixelsPerUnit.y, &cameraCalls);
  return cameraCalls;
}

void Renderer::AddCamera(Camera& camera) { LiveFilms().push_back({camera}); }

std::vector<Renderer::Film>& Renderer::LiveFilms() {
  // Callers dereference film.camera unchecked, so films of vanished cameras go first. AddCamera
  // must not run while ListScreen walks this vector, as growth would move the films.
  std::erase_if(films_, [](const Film& film) { return !film.camera; });
  return films_;
}

int Renderer::RunCamera(Film& film, const std::vector<DrawStep>& steps) {
  const Camera& camera = *film.camera;
  if (!camera.IsRunning() || !camera.targetTexture || camera.orthographicSize <= 0) return 0;
  const Transform view = camera.View();
  const float restScale = glm::length(view.xAxis) / kCanvasUnitsPerWorldUnit;
  list_.Begin(camera.targetTexture->Size(), camera.background, restScale);
  ListScene(list_, steps, view, &camera, restScale, nullptr);
  // Equal content is not enough: a camera given another texture has to fill it once.
  if (film.target == camera.targetTexture.get() && film.content == list_.Result()) return 0;
  film.target = camera.targetTexture.get();
  film.content = list_.Result();
  // Draw and Capture call ListScreen only when there is a window, so the device exists here.
  return Device()->DrawToTexture(film.content, camera.targetTexture);
}

std::shared_ptr<RenderTexture> Renderer::Capture() {
  const auto capture = std::make_shared<RenderTexture>(ScreenSize().x, ScreenSize().y);
  if (GlDevice* device = Device()) {
    // A statement of its own: within one sum the order of the two calls would be unspecified, and
    // list_ could be read before it is filled.
    const int cameraCalls = ListScreen();
    drawCalls_ = cameraCalls + device->DrawToTexture(list_.Result(), capture);
  }
  return capture;
}

void Renderer::SaveScreenshot(const std::filesystem::path& png) {
  if (!Device()) throw Error("a screenshot needs a window");
  Bitmap bitmap = ReadPixels(Capture());
  // The surface borrows the bitmap's pixels. It is declared after the bitmap and so is freed
  // before it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                         bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), png.c_str()) != 0)
    throw Error("cannot write {}: {}", png.string(), SDL_GetError());
}

void Renderer::Copy(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& target) {
  Blur(source, target, BlurPass::Horizontal, 0);
}

void Renderer::Blur(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& target, BlurPass pass,
                    float size) {
  if (!source || !target || source == target) throw Error("a copy needs two different textures");
  const Vec2 reach = pass == BlurPass::Horizontal ? Vec2{size, 0} : Vec2{0, size};
  // The device takes the reach as a share of the source's side: 4 texels of 256 become 0.015625. A
  // size of 0 makes it a plain copy.
  if (GlDevice* device = Device()) device->Copy(source, target, reach / source->Size());
}

Bitmap Renderer::ReadPixels(const std::shared_ptr<RenderTexture>& texture) {
  return Device() ? Device()->ReadPixels(texture) : Bitmap(texture->Width(), texture->Height());
}

}  // namespace Engine
