#pragma once

#include "core/flow/GameManager.h"

namespace Tolvan {

// Undoes the canvas's scale, so that what stands below the node is laid out in world units.
inline void UseWorldUnits(Node& scene) { scene.scale = 1.f / GameManager::Instance()->UIRoot().WorldScale(); }

}  // namespace Tolvan
