#pragma once

#include <optional>

namespace Engine {

// The service through which the game asks whoever runs the frame loop to end it.
class AppControl {
 public:
  // The first request decides the exit code.
  void Quit(int exitCode) { exitCode_ = exitCode_.value_or(exitCode); }
  std::optional<int> ExitCode() const { return exitCode_; }

 private:
  std::optional<int> exitCode_;
};

}  // namespace Engine
