#pragma once

#include "core/Prelude.h"

// Whether the target t2 lies in an area around the observer t1, in world units. A node looks along its own y axis.
namespace Tolvan::RangeUtil {

bool Circle(const Node& t1, const Node& t2, float radius);
// `angle` is the whole opening, in degrees.
bool Sector(const Node& t1, const Node& t2, float distance, float angle);
bool Rectangle(const Node& t1, const Node& t2, float distance, float width);

// For debugging: each shows its area in red, on a new child "AttackArea" of the observer.
Node& DrawCircleArea(Node& t, float radius);
Node& DrawSectorArea(Node& t, float distance, float angle);
Node& DrawRectangleArea(Node& t, float distance, float width);

}  // namespace Tolvan::RangeUtil
