#pragma once

#include "engine/assets/Assets.h"

namespace Engine {

// How a solid surface behaves. As an asset it is JSON with the same two names.
class PhysicsMaterial final : public Asset {
 public:
  static constexpr std::string_view kExtension = ".material";
  static constexpr float kUsualFriction = 0.4f;

  PhysicsMaterial() = default;
  explicit PhysicsMaterial(const std::string& json);

  // A contact takes the geometric mean of its two frictions and the greater bounciness.
  float friction = kUsualFriction;
  float bounciness = 0;
};

}  // namespace Engine
