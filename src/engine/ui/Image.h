#pragma once

#include <memory>

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

struct Mesh;

// Horizontal fills from the left, Vertical from the bottom, Radial clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

// The rim of a picture that keeps its size when the rest is stretched. In a template, one number or all four.
struct Border {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const Border&) const = default;
};
void Read(const FieldValue& value, Border& out);

// A tinted picture that fills its node's rectangle or, without a picture, a plain box.
class Image : public Graphic {
 public:
  static void Describe(ClassInfo& info);

  std::shared_ptr<Picture> sprite;
  // Of the plain box's corners.
  float radius = 0;
  Border border;
  // The share that is shown, from 0 to 1.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Fills from the other side, or counter-clockwise.
  bool fillReversed = false;
  // Fits the picture into the rectangle instead of stretching it.
  bool preserveAspect = false;
  // If set, a fitted picture is drawn no larger than this: a small thing in a rectangle that suits a finger.
  float drawnSize = 0;
  // A soft dark ellipse under the picture's bottom edge.
  bool groundShadow = false;

  // Gives the node the picture's own size.
  void SetNativeSize();
  // The part of the node's rectangle that the picture covers.
  Rect DrawnRect() const;

  void Draw(DrawList& list) override;
  Vec2 PreferredSize() const override;

 private:
  bool IsSliced() const { return sprite && border != Border{}; }
  Mesh Sliced(const Rect& rect) const;
  Mesh Filled(const Mesh& whole, const Rect& rect) const;
  void DrawGroundShadow(DrawList& list, const Rect& rect) const;
};

}  // namespace Engine
