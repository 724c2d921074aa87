#include "engine/platform/Window.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>

#include "engine/base/Error.h"
#include "engine/base/Space.h"
#include "engine/render/gl/GlDevice.h"

namespace Engine {
namespace {

Window* current = nullptr;

constexpr glm::ivec2 kSmallestSize{180, 320};

struct VideoSystem {
  explicit VideoSystem(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Otherwise SDL turns an interrupt into a quit event, which nothing offscreen would read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      throw Error("there is no display to open a window on: {}", SDL_GetError());
  }
  ~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
};

// A software driver keeps its textures on our heap. Left to adapt, malloc soon serves atlas pages, screen captures and
// the bands of rasterised pictures from there too, and never gives them back. Blocks below a megabyte stay, since
// mapping them afresh slows a level's opening.
void ReturnLargeBlocksToTheSystem() {
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // Pictures are rasterised on short-lived threads, each of which would keep a heap of its own with what it freed.
  mallopt(M_ARENA_MAX, 2);
  mallopt(M_TRIM_THRESHOLD, 2 << 20);
}

bool IsOffscreen() { return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"; }

glm::ivec2 FittingSize() {
  SDL_Rect screen;
  if (IsOffscreen() || SDL_GetDisplayUsableBounds(0, &screen) != 0) return kCanvasSize;
  const Vec2 room = 0.92f * Vec2{screen.w, screen.h} / kCanvasSize;  // The rest is for the title bar.
  return glm::round(kCanvasSize * std::min({room.x, room.y, 1.f}));
}

glm::ivec2 DrawableSize(SDL_Window* window) {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return glm::max(size, 1);
}

// A graphics driver that cannot make a context may say so with an X error, which Xlib's own handler answers by ending
// the program with a message that means nothing to a player. This one notes the first error instead.
class XErrorCatcher {
 public:
  XErrorCatcher() : outer_(XSetErrorHandler(&Note)) { first = {}; }
  ~XErrorCatcher() { XSetErrorHandler(outer_); }
  XErrorCatcher(const XErrorCatcher&) = delete;
  XErrorCatcher& operator=(const XErrorCatcher&) = delete;

  // Empty if there was none.
  static std::string First() { return first; }

 private:
  static int Note(Display* display, XErrorEvent* error) {
    if (first.empty()) {
      char text[256] = "";
      XGetErrorText(display, error->error_code, text, sizeof text);
      first = fmt::format("{} (X request {}.{})", text, error->request_code, error->minor_code);
    }
    return 0;
  }

  static inline std::string first;
  int (*outer_)(Display*, XErrorEvent*);
};

int WatchForDamage(void* damaged, SDL_Event* event) {
  if (event->type != SDL_WINDOWEVENT) return 0;
  for (int kind : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED})
    if (event->window.event == kind) *static_cast<std::atomic<bool>*>(damaged) = true;
  return 0;
}

}  // namespace

struct Window::Native {
  VideoSystem video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  std::optional<GlDevice> device;
  std::atomic<bool> damaged = true;

  explicit Native(bool offscreen) : video(offscreen) {}
};

Window::Window(const Options& options) {
  if (current) throw Error("only one window can exist at a time");
  ReturnLargeBlocksToTheSystem();
  native_ = std::make_unique<Native>(options.offscreen);
  // Lacking a display, SDL falls back on this driver by itself, and the player would be left waiting for a window.
  if (IsOffscreen() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) throw Error("there is no display to open a window on");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
    SDL_GL_SetAttribute(bits, 8);

  const glm::ivec2 size = options.size.value_or(FittingSize());
  const XErrorCatcher catcher;
  native_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                         size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!native_->window || !catcher.First().empty())
    throw Error("cannot open a window with OpenGL ES 3: {}",
                catcher.First().empty() ? SDL_GetError() : catcher.First());
  native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
  if (!native_->context || !catcher.First().empty())
    throw Error("the graphics driver has no OpenGL ES 3: {}",
                catcher.First().empty() ? SDL_GetError() : catcher.First());
  if (!IsOffscreen()) {
    SDL_SetWindowMinimumSize(native_->window.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
  }
  native_->device.emplace();
  SDL_AddEventWatch(WatchForDamage, &native_->damaged);
  current = this;
}

Window::~Window() {
  SDL_DelEventWatch(WatchForDamage, &native_->damaged);
  current = nullptr;
}

Window* Window::Current() { return current; }

Vec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(native_->window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

Vec2 Window::ToScreenPoint(Vec2 windowPoint) const {
  const Vec2 share = windowPoint / Size();
  const Vec2 pixel = Vec2{share.x, 1 - share.y} * Vec2{DrawableSize(native_->window.get())};
  const Viewport viewport = CanvasViewport();
  return (pixel - Vec2{viewport.origin}) / Vec2{viewport.size} * kCanvasSize;
}

Window::Viewport Window::CanvasViewport() const {
  const glm::ivec2 drawable = DrawableSize(native_->window.get());
  const Vec2 room = Vec2{drawable} / kCanvasSize;
  const glm::ivec2 size = glm::max(glm::round(kCanvasSize * std::min(room.x, room.y)), 1.f);
  return {(drawable - size) / 2, size};
}

GlDevice& Window::Device() const { return *native_->device; }

bool Window::NeedsRepaint() const { return native_->damaged; }

void Window::Present() {
  native_->damaged = false;
  SDL_GL_SwapWindow(native_->window.get());
  // Offscreen the swap does nothing, and frames would pile up in the driver undrawn.
  if (IsOffscreen()) glFinish();
}

}  // namespace Engine
