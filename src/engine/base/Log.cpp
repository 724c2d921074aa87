#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <utility>

namespace Engine::Log {
namespace {

std::mutex captureMutex;
ErrorCapture* capture = nullptr;

spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made.set_pattern("%T.%e %^%l%$: %v");
    return made;
  }();
  return logger;
}

spdlog::level::level_enum Translate(Level level) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

}  // namespace

void SetLevel(Level lowestShown) { Logger().set_level(Translate(lowestShown)); }

void Write(Level level, const std::string& line) {
  if (std::lock_guard lock(captureMutex); capture && level == Level::Error) return capture->lines_.push_back(line);
  Logger().log(Translate(level), spdlog::string_view_t(line));
}

ErrorCapture::ErrorCapture() {
  std::lock_guard lock(captureMutex);
  outer_ = std::exchange(capture, this);
}

ErrorCapture::~ErrorCapture() {
  std::lock_guard lock(captureMutex);
  capture = outer_;
}

std::vector<std::string> ErrorCapture::Take() {
  std::lock_guard lock(captureMutex);
  return std::exchange(lines_, {});
}

}  // namespace Engine::Log
