#pragma once

#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "engine/base/Space.h"

namespace Engine {

enum class SystemLanguage { English, Japanese, Korean, Chinese, Other };

// The service that describes the machine and the app. The app, tools and tests may overwrite its fields.
class Device : public Object {
 public:
  Device();

  // Of a locale name such as "ja_JP.UTF-8". "C", "POSIX" and none at all count as English.
  static SystemLanguage LanguageOf(std::string_view locale);

  // 0 where the machine does not tell.
  static int ProcessorMegahertz();
  static int ProcessorCount();
  static int MemoryMegabytes();

  // Hands a web or mail address to the user's own program for it, through no shell. Anything else is logged.
  static bool OpenUrl(const std::string& url);

  SystemLanguage language;
  std::string appVersion;
  // In screen space, which is canvas-sized whatever the window's size.
  Vec2 screenSize = kCanvasSize;
  Rect safeArea{Vec2(0), kCanvasSize};
  int targetFrameRate = 60;
  int qualityLevel = 4;
};

}  // namespace Engine
