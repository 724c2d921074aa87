#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

// Safe to call from any thread.
namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error };

inline constexpr size_t kMostBytesPerLine = 2000;

void SetLevel(Level lowestShown);
// Every line is made printable first, since many carry what came from outside: a server's answer, a file, a name.
void Write(Level level, const std::string& line);
// One line of valid UTF-8, with control characters and stray bytes escaped, cut short after kMostBytesPerLine.
std::string Printable(std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// While one lives, errors are collected in the newest one instead of being printed.
class ErrorCapture {
 public:
  ErrorCapture();
  ~ErrorCapture();
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;

  // The errors since the last call.
  std::vector<std::string> Take();

 private:
  friend void Write(Level, const std::string&);
  ErrorCapture* outer_;
  std::vector<std::string> lines_;
};

}  // namespace Engine::Log
