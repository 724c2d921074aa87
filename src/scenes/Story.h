#pragma once

// What nearly every scene class uses.
#include "core/Utils.h"
#include "core/timers/FrameClock.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioClip.h"
#include "mechanics/drag/DragItem.h"
#include "scenes/SceneObjectBase.h"
