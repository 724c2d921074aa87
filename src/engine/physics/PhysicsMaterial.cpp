/*
 * Reads a surface's values from JSON and throws on malformed text or negative numbers.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"

namespace Engine {

REGISTER_ASSET(PhysicsMaterial);

PhysicsMaterial::PhysicsMaterial(const std::string& json) {
  const auto values = nlohmann::json::parse(json);
  // A missing name leaves the member's default in place.
  friction = values.value("friction", friction);
  bounciness = values.value("bounciness", bounciness);
  if (friction < 0 || bounciness < 0) throw Error("friction and bounciness cannot be negative");
}

}  // namespace Engine
