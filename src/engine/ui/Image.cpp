/*
 * Draws a picture or a plain box. A whole, unsliced one goes straight to the draw list; otherwise
 * a mesh is built, in nine slices if there is a border, and then cut down to the filled share.
 * Both ways start from DrawnRect, which settles where a fitted picture lies.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "engine/render/DrawList.h"
#include "engine/render/Shapes.h"

namespace Engine {
namespace {

// Where the three slices begin and end along one axis. Rims that do not fit shrink together.
std::array<float, 4> SliceEdges(float min, float max, float firstRim, float lastRim) {
  // Rims of 20 and 20 in a width of 30 shrink by 0.75 to 15 each, which leaves the middle slice
  // empty instead of letting the rims overlap.
  const float shrink = firstRim + lastRim > 0 ? std::clamp((max - min) / (firstRim + lastRim), 0.f, 1.f) : 1;
  return {min, min + firstRim * shrink, max - lastRim * shrink, max};
}

}  // namespace

REGISTER_COMPONENT(Image);

void Read(const FieldValue& value, Border& out) {
  const auto sides = value.IsList() ? value.As<std::vector<float>>() : std::vector(4, value.As<float>());
  if (sides.size() != 4) value.Refuse("a number or [left, bottom, right, top]");
  out = {sides[0], sides[1], sides[2], sides[3]};
}

void Image::Describe(ClassInfo& info) {
  Graphic::Describe(info);
  info.Field("sprite", &Image::sprite);
  info.Field("radius", &Image::radius);
  info.Field("border", &Image::border);
  info.Field("fillAmount", &Image::fillAmount);
  info.Field("fillMethod", &Image::fillMethod, {"Horizontal", "Vertical", "Radial"});
  info.Field("fillReversed", &Image::fillReversed);
  info.Field("preserveAspect", &Image::preserveAspect);
  info.Field("drawnSize", &Image::drawnSize);
  info.Field("groundShadow", &Image::groundShadow);
}

void Image::SetNativeSize() {
  if (sprite) GetNode().SetSize(sprite->Size());
}

Vec2 Image::PreferredSize() const {
  // The least size at which the rims need not shrink.
  if (IsSliced()) return {border.left + border.right, border.bottom + border.top};
  return sprite ? sprite->Size() : Vec2{0};
}

Rect Image::DrawnRect() const {
  const Rect rect = GetNode().LocalRect();
  if (!sprite || !preserveAspect || IsSliced()) return rect;
  // The tighter axis decides: a 50 by 50 picture in a 200 by 100 rectangle could grow 4 or 2
  // times, so it is drawn at 100 by 100.
  const Vec2 room = drawnSize > 0 ? glm::min(rect.Size(), Vec2{drawnSize}) : rect.Size();
  const Vec2 fit = room / sprite->Size();
  const Vec2 size = sprite->Size() * std::min(fit.x, fit.y);
  // Keeps the pivot at the node's origin, so the picture shrinks towards the pivot and not the
  // centre.
  return {-size * GetNode().pivot, size * (1.f - GetNode().pivot)};
}

void Image::Draw(DrawList& list) {
  const Rect rect = DrawnRect();
  if (fillAmount <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
  // Drawn first to lie under the picture, and before the visibility check, which asks about the
  // picture's rectangle alone.
  if (groundShadow) DrawGroundShadow(list, rect);
  if (fillAmount >= 1 && !IsSliced())
    return sprite ? list.AddPicture(sprite, rect, color) : list.AddBox(rect, color, radius);
  if (!list.IsVisible(rect)) return;

  Mesh mesh;
  if (IsSliced())
    mesh = Sliced(rect);
  else if (sprite)
    mesh.AddRect(rect, color);
  else
    Shapes::AddRoundedBox(mesh, rect, radius, color, 1 / list.PixelsPerUnit());
  if (fillAmount < 1) mesh = Filled(mesh, rect);
  list.AddMesh(mesh, sprite, IsSliced() ? sprite->Size() : rect.Size());
}

Mesh Image::Sliced(const Rect& rect) const {
  const Vec2 size = sprite->Size();
  const auto x = SliceEdges(rect.min.x, rect.max.x, border.left, border.right);
  const auto y = SliceEdges(rect.min.y, rect.max.y, border.bottom, border.top);
  // The same rims as shares of the picture: 20 of a width of 100 end at u = 0.2. The corners thus
  // keep their size while the other slices stretch.
  const auto u = SliceEdges(0, 1, border.left / size.x, border.right / size.x);
  const auto v = SliceEdges(0, 1, border.bottom / size.y, border.top / size.y);
  Mesh mesh;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      mesh.AddRect({{x[column], y[row]}, {x[column + 1], y[row + 1]}}, color,
                   {{u[column], v[row]}, {u[column + 1], v[row + 1]}});
  return mesh;
}

Mesh Image::Filled(const Mesh& whole, const Rect& rect) const {
  const float way = fillReversed ? -1.f : 1.f;
  const Vec2 centre = rect.Centre();
  if (fillMethod != FillMethod::Radial) {
    const Vec2 along = fillMethod == FillMethod::Horizontal ? Vec2{way, 0} : Vec2{0, way};
    // Keeps what lies behind the cut. From x = 0 to 100 with a fillAmount of 0.25, the cut is at
    // 50 - 25 = 25 and the left part stays; reversed, it is at 75 and the right part stays.
    return whole.Clipped(centre + along * rect.Size() * (fillAmount - 0.5f), -along);
  }
  const Vec2 intoFirstHalf{way, 0};
  // Points to the side that the clock hand has already swept. At 0.25 the hand points right and
  // this points up, which leaves the upper right quarter.
  const Vec2 behindHand = Rotated(-intoFirstHalf, -way * 360 * fillAmount);
  Mesh filled = whole.Clipped(centre, intoFirstHalf);
  if (fillAmount <= 0.5f) return filled.Clipped(centre, behindHand);
  // One straight cut cannot keep more than half a turn, so past 0.5 the first half stays whole and
  // only the second is cut by the hand.
  filled.Append(whole.Clipped(centre, -intoFirstHalf).Clipped(centre, behindHand));
  return filled;
}

// The ground stays level however the picture is turned.
void Image::DrawGroundShadow(DrawList& list, const Rect& rect) const {
  // The world's upward direction as seen from the node; the ellipse is built level and then
  // carried into the node's space.
  const Vec2 up = Normalized(GetNode().WorldTransform().Inverse().Vector({0, 1}));
  const Transform level{{up.y, -up.x}, up, rect.Centre()};
  // The picture's extent along the level axes: 100 by 40 turned by 90 degrees counts as 40 wide
  // and 100 high, and gets a shadow of 40 by 8.
  const Vec2 size{glm::length(rect.Size() * level.xAxis), glm::length(rect.Size() * level.yAxis)};
  const Vec2 shadowSize{size.x, std::min(size.x * 0.2f, size.y * 0.4f)};
  // A little above the edge, since pictures have a margin below their feet.
  const Vec2 centre{0, std::min(size.y * 0.06f, shadowSize.y * 0.35f) - size.y / 2};
  Mesh shadow;
  // Fades with the image's alpha but does not take its tint.
  Shapes::AddSoftEllipse(shadow, Rect::Around(centre, shadowSize), kInk.WithAlpha(0.16f * color.a));
  for (Vertex& vertex : shadow.vertices) vertex.position = level.Point(vertex.position);
  list.AddMesh(shadow);
}

}  // namespace Engine
