#pragma once

// What nearly every level uses.
#include "core/Utils.h"
#include "core/flow/BaseGameMode.h"
#include "core/timers/FrameClock.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "mechanics/Buttons.h"
#include "mechanics/DropWindow.h"
#include "mechanics/FrameCycle.h"

namespace Tolvan {

// Where a mark goes so as not to hide the thing itself. The distance is in world units.
inline Vec2 Below(const Node& node, float distance = 1) { return node.Position() - Vec2{0, distance}; }
inline Vec2 RightOf(const Node& node, float distance = 1) { return node.Position() + Vec2{distance, 0}; }

}  // namespace Tolvan
