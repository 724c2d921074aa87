#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/base/Log.h"

namespace Engine {

// Misuse that the game survives: a missing node, a bad index, a handle whose object is gone.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// How the frame loop calls into the game: what is thrown is logged, and the frame goes on.
template <class Function>
void Guarded(Function&& function) {
  try {
    function();
  } catch (const std::exception& error) {
    Log::Write(Log::Level::Error, error.what());
  }
}

// The type's name as written in the source, for messages.
std::string NameOf(const std::type_info& type);

}  // namespace Engine
