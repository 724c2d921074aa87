#pragma once

#include <functional>
#include <optional>

#include "engine/base/Math.h"
#include "pack/SvgDashes.h"
#include "pack/Xml.h"

namespace Pack {

// Rewrites one picture in the plain SVG that the rasteriser understands, and reports what cannot be so written.
class SvgFlattener {
 public:
  // Gives the <svg> of the picture that a <use> names.
  using Loader = std::function<const XmlElement&(const std::string& href, Source source)>;

  SvgFlattener(Loader loader, Problems& problems) : loader_(std::move(loader)), problems_(problems) {}

  XmlElement Flatten(const XmlElement& svg);
  // Its width and height, or else its viewBox's.
  static Engine::Vec2 SizeOf(const XmlElement& svg);

 private:
  // What an element takes over from those around it.
  struct Scope {
    const XmlElement* document;
    std::string idPrefix;
    std::string color;
    double opacity = 1;
    // The paint as far as it matters to dashes, which the rasteriser is not given.
    std::string fill = "black", stroke = "none";
    std::optional<DashPattern> dashes;
    float dashOffset = 0;
    // The <use> elements that have led here.
    std::vector<const XmlElement*> placing;
  };

  // Without its children. Narrows the scope for them.
  XmlElement CopyTag(const XmlElement& element, Scope& scope) const;

  void CopyChildren(const XmlElement& element, const Scope& scope, XmlElement& out);
  XmlElement Copy(const XmlElement& element, Scope scope);
  XmlElement Place(const XmlElement& use, Scope scope);
  XmlElement PlacePicture(const XmlElement& use, const XmlElement& svg, Scope scope);
  // Draws the stroke of a dashed shape as dashes of its own, over its fill.
  static XmlElement Dashed(const XmlElement& shape, XmlElement tag, const Scope& scope);
  void ResolvePaint(XmlElement& element, const char* paint, const char* opacity, const Scope& scope) const;

  Loader loader_;
  Problems& problems_;
  int placed_ = 0;
};

}  // namespace Pack
