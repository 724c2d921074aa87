/*
 * Demangles type names through the C++ ABI, whose malloc'd result is freed here, or else gives the
 * raw name.
 */
#include "engine/base/Error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string NameOf(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

}  // namespace Engine
