#pragma once

#include "engine/base/Space.h"
#include "engine/scene/Component.h"
#include "engine/scene/Random.h"

// The game's own namespace, in which the engine's names need no prefix.
namespace Tolvan {
using namespace Engine;
}  // namespace Tolvan
