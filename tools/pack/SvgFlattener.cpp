#include "pack/SvgFlattener.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "engine/base/Color.h"
#include "pack/Value.h"

namespace Pack {
namespace {

using Engine::Rect;
using Engine::Vec2;

const std::set<std::string_view> kKnownElements{"g",       "path",           "rect",           "circle",
                                                "ellipse", "line",           "polyline",       "polygon",
                                                "defs",    "linearGradient", "radialGradient", "stop"};
constexpr const char* kUnknownAttributes[] = {"clip-path", "mask", "filter", "class", "style", "transform-origin"};

std::optional<double> NumberOf(const XmlElement& element, std::string_view attribute) {
  const std::string* text = element.Find(attribute);
  if (!text) return std::nullopt;
  const auto number = ParseNumber(*text);
  if (!number) throw Problem(element.source, "{}: expected a number, not \"{}\"", attribute, *text);
  return number;
}

Rect ViewBox(const XmlElement& svg) {
  std::string text = svg.name == "svg" && svg.Find("viewBox") ? *svg.Find("viewBox") : "";
  std::ranges::replace(text, ',', ' ');
  Vec2 corner, size;
  if (!(std::istringstream(text) >> corner.x >> corner.y >> size.x >> size.y) || size.x <= 0 || size.y <= 0)
    throw Problem(svg.source, "a picture is an <svg> with a viewBox");
  return {corner, corner + size};
}

// Where only one side is given, the other keeps the shape.
Vec2 SizeAskedBy(const XmlElement& element, Vec2 natural) {
  const auto width = NumberOf(element, "width"), height = NumberOf(element, "height");
  if (width && height) return {*width, *height};
  return natural * static_cast<float>(width ? *width / natural.x : height ? *height / natural.y : 1);
}

std::string Hex(const Engine::Color& color) {
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

// The rasteriser reads a gradient's bare numbers as lengths, even where they are shares of the shape.
void WriteSharesAsPercentages(XmlElement& gradient) {
  if (const std::string* units = gradient.Find("gradientUnits"); units && *units == "userSpaceOnUse") return;
  for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"})
    if (const auto share = gradient.Find(name) ? ParseNumber(*gradient.Find(name)) : std::nullopt)
      gradient.attributes[name] = fmt::format("{:g}%", *share * 100);
}

const std::string* HrefOf(const XmlElement& element) {
  return element.Find("href") ? element.Find("href") : element.Find("xlink:href");
}

void Erase(XmlElement& element, std::initializer_list<const char*> attributes) {
  for (const char* attribute : attributes) element.attributes.erase(attribute);
}

// The rasteriser closes a contour with a line back to its start even where the pen is there already, and it halves a
// line of no length down to its deepest level, for the fill and again for the stroke, in every band of a picture: a
// circle costs it two thousand steps where a square takes a dozen. Such shapes are given as path data left open,
// which it draws the same, since it fills every contour as closed and strokes one whose ends meet as closed.
void OpenWhatClosesOnItsStart(XmlElement& shape) {
  const auto geometry = GeometryAttributes(shape.name);
  if (geometry.empty()) return;
  const std::vector<Contour> outline = OutlineOf(shape);
  if (std::ranges::none_of(outline, &Contour::closedOnItsStart)) return;
  for (std::string_view name : geometry)
    if (const auto attribute = shape.attributes.find(name); attribute != shape.attributes.end())
      shape.attributes.erase(attribute);
  shape.name = "path";
  shape.attributes["d"] = PathDataOf(outline);
}

}  // namespace

Vec2 SvgFlattener::SizeOf(const XmlElement& svg) { return SizeAskedBy(svg, ViewBox(svg).Size()); }

XmlElement SvgFlattener::Flatten(const XmlElement& svg) {
  const Vec2 size = SizeOf(svg);
  Scope scope{.document = &svg, .color = "ink"};
  XmlElement out = CopyTag(svg, scope);
  out.attributes["xmlns"] = "http://www.w3.org/2000/svg";
  out.attributes["width"] = fmt::format("{:g}", size.x);
  out.attributes["height"] = fmt::format("{:g}", size.y);
  CopyChildren(svg, scope, out);
  return out;
}

XmlElement SvgFlattener::CopyTag(const XmlElement& element, Scope& scope) const {
  for (const char* attribute : kUnknownAttributes)
    if (element.Find(attribute)) throw Problem(element.source, "the attribute \"{}\" cannot be drawn", attribute);

  XmlElement out{.name = element.name, .attributes = element.attributes, .source = element.source};
  if (const std::string* color = element.Find("color"); color && *color != "currentColor") scope.color = *color;
  // The rasteriser lets an inner opacity replace an outer one, so each carries the product.
  if (const auto opacity = NumberOf(element, "opacity"))
    out.attributes["opacity"] = fmt::format("{:g}", scope.opacity *= *opacity);
  if (const std::string* id = element.Find("id")) out.attributes["id"] = scope.idPrefix + *id;
  Erase(out, {"color", "href", "xlink:href"});
  ResolvePaint(out, "fill", "fill-opacity", scope);
  ResolvePaint(out, "stroke", "stroke-opacity", scope);
  ResolvePaint(out, "stop-color", "stop-opacity", scope);
  for (const char* paint : {"fill", "stroke"})
    if (const std::string* value = out.Find(paint))
      (paint == std::string_view("fill") ? scope.fill : scope.stroke) = *value;
  // The rasteriser is never asked for dashes: it reads memory that it never set while it makes some of them.
  if (const std::string* dashes = element.Find("stroke-dasharray"))
    scope.dashes = DashPattern::Read(*dashes, element.source);
  if (const auto offset = NumberOf(element, "stroke-dashoffset")) scope.dashOffset = static_cast<float>(*offset);
  Erase(out, {"stroke-dasharray", "stroke-dashoffset"});
  return out;
}

void SvgFlattener::CopyChildren(const XmlElement& element, const Scope& scope, XmlElement& out) {
  for (const XmlElement& child : element.children) {
    if (child.name == "title" || child.name == "desc") continue;
    // Shapes in <defs> are copied to where they are used, so only its gradients stay.
    const bool isShape =
        child.name == "use" || (kKnownElements.contains(child.name) && !child.name.ends_with("Gradient"));
    if (element.name == "defs" && isShape) continue;
    problems_.Attempt([&] { out.children.push_back(Copy(child, scope)); });
  }
}

XmlElement SvgFlattener::Copy(const XmlElement& element, Scope scope) {
  if (element.name == "use") return Place(element, scope);
  if (!kKnownElements.contains(element.name)) throw Problem(element.source, "<{}> cannot be drawn", element.name);
  XmlElement out = CopyTag(element, scope);
  if (scope.dashes && scope.stroke != "none" && !GeometryAttributes(element.name).empty())
    return Dashed(element, std::move(out), scope);
  OpenWhatClosesOnItsStart(out);
  if (element.name.ends_with("Gradient")) {
    WriteSharesAsPercentages(out);
    if (const std::string* href = HrefOf(element); href && href->starts_with('#'))
      out.attributes["xlink:href"] = "#" + scope.idPrefix + href->substr(1);
  }
  CopyChildren(element, scope, out);
  return out;
}

XmlElement SvgFlattener::Place(const XmlElement& use, Scope scope) {
  if (std::ranges::count(scope.placing, &use)) throw Problem(use.source, "this places itself");
  scope.placing.push_back(&use);
  const std::string* href = HrefOf(use);
  if (!href) throw Problem(use.source, "<use> has no href");
  XmlElement group = CopyTag(use, scope);
  group.name = "g";
  Erase(group, {"x", "y", "width", "height"});
  group.attributes["transform"] +=
      fmt::format(" translate({:g} {:g})", NumberOf(use, "x").value_or(0), NumberOf(use, "y").value_or(0));

  if (!href->starts_with('#')) {
    group.children.push_back(PlacePicture(use, loader_(*href, use.source), scope));
    return group;
  }
  const XmlElement* shape = scope.document->FindById(href->substr(1));
  if (!shape) throw Problem(use.source, "unknown id \"{}\"", *href);
  group.children.push_back(Copy(*shape, scope));
  return group;
}

XmlElement SvgFlattener::PlacePicture(const XmlElement& use, const XmlElement& svg, Scope scope) {
  const Rect view = ViewBox(svg);
  const Vec2 box = SizeAskedBy(use, SizeOf(svg));
  Vec2 scale = box / view.Size();
  const std::string* aspect = use.Find("preserveAspectRatio");
  if (!aspect || *aspect != "none") scale = Vec2{std::min(scale.x, scale.y)};
  const Vec2 shift = box / 2.f - view.Centre() * scale;

  scope.document = &svg;
  scope.idPrefix = fmt::format("u{}-", ++placed_);
  // The picture's own colour is only a default for the one that it is placed with.
  XmlElement tag{.name = "g", .attributes = svg.attributes, .source = svg.source};
  if (use.Find("color")) Erase(tag, {"color"});
  Erase(tag, {"xmlns", "viewBox", "width", "height"});
  XmlElement group = CopyTag(tag, scope);
  group.attributes["transform"] = fmt::format("matrix({:g} 0 0 {:g} {:g} {:g})", scale.x, scale.y, shift.x, shift.y);
  CopyChildren(svg, scope, group);
  return group;
}

XmlElement SvgFlattener::Dashed(const XmlElement& shape, XmlElement tag, const Scope& scope) {
  DashPattern pattern = *scope.dashes;
  pattern.offset = scope.dashOffset;
  const std::string dashes = DashedPathData(OutlineOf(shape), pattern);

  // The group keeps the paint and the transform, for the fill below and the dashes over it.
  XmlElement group{.name = "g", .source = shape.source};
  XmlElement fill{.name = shape.name, .attributes = {{"stroke", "none"}}, .source = shape.source};
  for (std::string_view name : GeometryAttributes(shape.name))
    if (const auto value = tag.attributes.find(name); value != tag.attributes.end()) {
      fill.attributes.emplace(value->first, std::move(value->second));
      tag.attributes.erase(value);
    }
  group.attributes = std::move(tag.attributes);
  OpenWhatClosesOnItsStart(fill);
  if (scope.fill != "none" && shape.name != "line") group.children.push_back(std::move(fill));
  if (!dashes.empty())
    group.children.push_back({.name = "path", .attributes = {{"d", dashes}, {"fill", "none"}}, .source = shape.source});
  return group;
}

void SvgFlattener::ResolvePaint(XmlElement& element, const char* paint, const char* opacity, const Scope& scope) const {
  if (!element.Find(paint)) return;
  std::string& value = element.attributes[paint];
  if (value == "currentColor") value = scope.color;
  if (value == "none") return;

  constexpr std::string_view kLink = "url(#";
  if (value.starts_with(kLink) && value.ends_with(')')) {
    const std::string id = value.substr(kLink.size(), value.size() - kLink.size() - 1);
    if (!scope.document->FindById(id)) throw Problem(element.source, "unknown gradient \"{}\"", id);
    value.insert(kLink.size(), scope.idPrefix);
    return;
  }
  const auto color = Engine::Color::Parse(value);
  if (!color) throw Problem(element.source, "unknown colour \"{}\" (write #rrggbb or a name of the palette)", value);
  value = Hex(*color);
  if (color->a < 1)
    element.attributes[opacity] = fmt::format("{:.3g}", color->a * NumberOf(element, opacity).value_or(1));
}

}  // namespace Pack
