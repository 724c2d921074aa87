#pragma once

#include "engine/base/Math.h"
#include "engine/scene/ClassInfo.h"

namespace Engine {

// Where content stands in a box that is larger than it. Templates write left, center, right and top, middle, bottom.
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How much of the spare room lies before the content.
inline float SpareShare(Align align) { return static_cast<float>(align) / 2; }
inline float SpareShare(VerticalAlign align) { return static_cast<float>(align) / 2; }

inline Vec2 TopLeftIn(const Rect& box, Vec2 contentSize, Align align, VerticalAlign verticalAlign) {
  const Vec2 spare = box.Size() - contentSize;
  return {box.min.x + spare.x * SpareShare(align), box.max.y - spare.y * SpareShare(verticalAlign)};
}

// The fields `align` and `verticalAlign`, for a class's Describe.
template <class Class>
void DescribeAlignment(ClassInfo& info) {
  info.Field("align", &Class::align, {"left", "center", "right"});
  info.Field("verticalAlign", &Class::verticalAlign, {"top", "middle", "bottom"});
}

}  // namespace Engine
