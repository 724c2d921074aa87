/*
 * Gives each object its id and the shared flag that its handles check, and words the error for
 * using an empty handle.
 */
#include "engine/base/Object.h"

#include <atomic>

#include "engine/base/Error.h"

namespace Engine {
namespace {

std::atomic<int> nextId = 1;

}  // namespace

Object::Object() : id_(nextId++), alive_(std::make_shared<bool>(true)) {}

void ThrowEmptyHandle(const std::type_info& type, bool wasSet) {
  throw Error("a {} was used {}", NameOf(type), wasSet ? "after its object was destroyed" : "before it was set");
}

}  // namespace Engine
