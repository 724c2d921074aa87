#pragma once

#include <memory>
#include <optional>

namespace Engine {

class Window;

// What the system told of besides input.
struct SystemEvents {
  bool quit = false;
  bool needsRedraw = false;
  // Each is set only when it changed.
  std::optional<bool> focused;
  std::optional<bool> suspended;
};

// Hands the system's mouse, touches, keys, typing and sensors to the current world. Make it after the window.
class SdlInput {
 public:
  SdlInput();
  ~SdlInput();

  // Takes everything that is waiting, without blocking.
  SystemEvents Poll(Window& window);

 private:
  class Translator;
  std::unique_ptr<Translator> translator_;
};

}  // namespace Engine
