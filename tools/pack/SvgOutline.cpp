/*
 * Turns an SVG shape's attributes into contours made of cubic pieces, and writes such pieces back
 * as path data. OutlineOf picks a tracer by the element's name; the tracer reads its numbers
 * through Attribute or PathData and drives a Pen, which stores lines, curves and arcs alike as
 * Cubics. The pen's position is the state they share: relative commands, arcs and closes are all
 * worked out from where the last call left it, so the order of calls is the order of the stroke.
 * Take empties the pen at the end. The Cubic methods then evaluate or cut single pieces, and
 * PathDataOf turns whole contours into text.
 */
#include "pack/SvgOutline.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

#include "pack/Value.h"

namespace Pack {
namespace {

using Engine::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;

Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// Builds contours from the pen's moves.
class Pen {
 public:
  // Adds an empty contour at once, even if nothing is drawn in it; Take drops those that stay
  // empty.
  void MoveTo(Vec2 point) {
    contours_.emplace_back();
    start_ = here_ = point;
    closed_ = false;
  }
  void LineTo(Vec2 point) { Add(Cubic::Line(here_, point)); }
  void CurveTo(Vec2 control1, Vec2 control2, Vec2 to) { Add({here_, control1, control2, to}); }
  // Counter-clockwise on the page is a negative sweep, since y runs down.
  void ArcAround(Vec2 centre, Vec2 radii, float turn, float startAngle, float sweep) {
    // One cubic covers at most a quarter turn, beyond which it strays visibly from the ellipse.
    // The small slack keeps rounding from adding a part: a full turn gives 4 and not 5.
    const int parts = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kPi / 2) - 1e-4f)));
    // The handle is the length of a control arm on the unit circle, about 0.552 for a quarter
    // turn. It takes the sign of the step, so a negative sweep turns the arms round without a case
    // of its own.
    const float step = sweep / static_cast<float>(parts), handle = 4.f / 3 * std::tan(step / 4);
    // From the unit circle to the page: stretch first, then turn, then move. Turning before
    // stretching would skew the ellipse.
    const auto place = [&](Vec2 unit) {
      const Vec2 stretched = unit * radii;
      return centre + Vec2{std::cos(turn) * stretched.x - std::sin(turn) * stretched.y,
                           std::sin(turn) * stretched.x + std::cos(turn) * stretched.y};
    };
    for (int part = 0; part < parts; ++part) {
      const float a0 = startAngle + step * static_cast<float>(part), a1 = a0 + step;
      const Vec2 from{std::cos(a0), std::sin(a0)}, to{std::cos(a1), std::sin(a1)};
      CurveTo(place(from + Vec2{-from.y, from.x} * handle), place(to - Vec2{-to.y, to.x} * handle), place(to));
    }
  }
  // An arc comes back to its start only within rounding, so a gap of up to 1e-4 counts as closed
  // and gets no tiny extra line, which would have a direction of its own. The contour is marked
  // instead, and PathDataOf moves its end exactly onto the start.
  void Close() {
    if (glm::distance(here_, start_) > 1e-4f)
      LineTo(start_);
    else if (!contours_.empty())
      contours_.back().closedOnItsStart = true;
    here_ = start_;
    closed_ = true;
  }
  Vec2 Here() const { return here_; }
  Vec2 Start() const { return start_; }
  // Leaves out moves after which nothing was drawn, so each contour handed on has a first and a
  // last piece. The contours are moved out, which makes this the last call on a pen.
  std::vector<Contour> Take() {
    std::erase_if(contours_, [](const Contour& contour) { return contour.pieces.empty(); });
    return std::move(contours_);
  }

 private:
  // All drawing comes through here, so a line without a move before it still gets a contour,
  // starting at the pen's position, which is 0,0 at first.
  void Add(const Cubic& piece) {
    // Drawing on after a close starts a new contour where the closed one began.
    if (contours_.empty() || closed_) MoveTo(here_);
    contours_.back().pieces.push_back(piece);
    here_ = piece.to;
  }

  std::vector<Contour> contours_;
  Vec2 start_{0}, here_{0};
  bool closed_ = false;
};

// An elliptical arc written by its ends, turned into one about its centre.
void ArcTo(Pen& pen, Vec2 radii, float turnDegrees, bool large, bool sweep, Vec2 to) {
  // Follows the usual conversion from end points to centre: p is half the chord, seen in the
  // ellipse's own unturned axes, and c is the centre in those axes, measured from the chord's
  // middle. From 0,0 to 10,0 with both radii 3, p is -5,0 and the reach 25/9, so the radii grow by
  // 5/3 to 5 and the centre falls on 5,0.
  const Vec2 from = pen.Here();
  if (from == to) return;
  radii = glm::abs(radii);
  if (radii.x == 0 || radii.y == 0) return pen.LineTo(to);
  const float turn = turnDegrees * kPi / 180, cos = std::cos(turn), sin = std::sin(turn);
  const Vec2 half = (from - to) / 2.f;
  const Vec2 p{cos * half.x + sin * half.y, -sin * half.x + cos * half.y};
  // Radii too small to reach are grown until they just do.
  if (const float reach = glm::dot(p / radii, p / radii); reach > 1) radii *= std::sqrt(reach);
  const float rx2 = radii.x * radii.x, ry2 = radii.y * radii.y;
  // Zero when the ellipse only just spans the chord, as after the radii have grown. Rounding can
  // take it slightly below zero, hence the max before the square root.
  const float spare = rx2 * ry2 - rx2 * p.y * p.y - ry2 * p.x * p.x;
  const float coefficient =
      std::sqrt(std::max(0.f, spare / (rx2 * p.y * p.y + ry2 * p.x * p.x))) * (large == sweep ? -1.f : 1.f);
  const Vec2 c{coefficient * radii.x * p.y / radii.y, -coefficient * radii.y * p.x / radii.x};
  const Vec2 centre = Vec2{cos * c.x - sin * c.y, sin * c.x + cos * c.y} + (from + to) / 2.f;
  const auto angleOf = [](Vec2 v) { return std::atan2(v.y, v.x); };
  const float start = angleOf((p - c) / radii);
  // The difference of two atan2 results may run the wrong way round, so a full turn is added or
  // taken off until its sign agrees with the sweep flag: with the flag set, -90 degrees becomes
  // 270.
  float delta = angleOf((-p - c) / radii) - start;
  if (!sweep && delta > 0) delta -= 2 * kPi;
  if (sweep && delta < 0) delta += 2 * kPi;
  pen.ArcAround(centre, radii, turn, start, delta);
}

// Reads the numbers, flags and letters of a path's data.
class PathData {
 public:
  PathData(std::string_view text, Source source) : text_(text), source_(source) {}

  bool AtEnd() {
    Skip();
    return at_ == text_.size();
  }
  // Only looks and takes nothing, so that FollowPath can tell a repeated command from a new
  // letter.
  bool NumberNext() {
    Skip();
    return at_ < text_.size() &&
           (std::isdigit(text_[at_]) || text_[at_] == '-' || text_[at_] == '+' || text_[at_] == '.');
  }
  // Does not check for the end or skip spaces; AtEnd must have been called just before and have
  // returned false.
  char Letter() { return text_[at_++]; }
  // Stops at the first character that cannot belong to the number, so "10-5" reads as 10 and -5,
  // and "1.5.5" as 1.5 and .5. The plus is stepped over by hand because from_chars does not accept
  // one.
  float Number() {
    Skip();
    if (at_ < text_.size() && text_[at_] == '+') ++at_;
    float number = 0;
    const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), number);
    if (error != std::errc{}) throw Problem(source_, "d: expected a number at \"{}\"", text_.substr(at_, 12));
    at_ = end - text_.data();
    return number;
  }
  Vec2 Point() {
    const float x = Number();
    return {x, Number()};
  }
  // An arc's flags may be written without a space after them.
  bool Flag() {
    Skip();
    if (at_ == text_.size() || (text_[at_] != '0' && text_[at_] != '1'))
      throw Problem(source_, "d: an arc's flag is 0 or 1");
    // Takes a single character, so in "0110" the flags are 0 and 1 and the next number is 10.
    return text_[at_++] == '1';
  }

 private:
  void Skip() {
    while (at_ < text_.size() && (std::isspace(static_cast<unsigned char>(text_[at_])) || text_[at_] == ',')) ++at_;
  }

  std::string_view text_;
  Source source_;
  size_t at_ = 0;
};

void FollowPath(Pen& pen, std::string_view d, Source source) {
  PathData data(d, source);
  char command = 0;
  // The last control points of a cubic and of a quadratic curve, which a smooth one mirrors. After anything else they
  // are the point itself.
  Vec2 cubicControl{0}, quadraticControl{0};
  // Each turn handles one command with one set of its numbers. Further sets come round again with
  // the same letter.
  while (!data.AtEnd()) {
    // Numbers without a letter repeat the last command, and after a move they are lines.
    if (!data.NumberNext())
      command = data.Letter();
    else if (command == 'M' || command == 'm')
      command = command == 'M' ? 'L' : 'l';
    else if (command == 0 || command == 'Z' || command == 'z')
      throw Problem(source, "d: a path starts with a move");
    const Vec2 here = pen.Here();
    // Fixed before any number is read, so all the points of a relative curve count from where the
    // command began and not from one another. After a close that is the contour's start.
    const Vec2 origin = std::islower(static_cast<unsigned char>(command)) ? here : Vec2{0};
    std::optional<Vec2> cubic, quadratic;
    switch (std::toupper(static_cast<unsigned char>(command))) {
      case 'M':
        pen.MoveTo(origin + data.Point());
        break;
      case 'L':
        pen.LineTo(origin + data.Point());
        break;
      case 'H':
        pen.LineTo({data.Number() + origin.x, here.y});
        break;
      case 'V':
        pen.LineTo({here.x, data.Number() + origin.y});
        break;
      case 'C':
      case 'S': {
        const bool smooth = std::toupper(static_cast<unsigned char>(command)) == 'S';
        // Each point is read in a statement of its own, because the order in which a call's
        // arguments are evaluated is not fixed and the numbers could change places. A smooth curve
        // mirrors the last control: at 10,0 with the control at 8,3 it is 12,-3.
        const Vec2 c1 = smooth ? 2.f * here - cubicControl : origin + data.Point();
        cubic = origin + data.Point();
        pen.CurveTo(c1, *cubic, origin + data.Point());
        break;
      }
      case 'Q':
      case 'T': {
        const bool smooth = std::toupper(static_cast<unsigned char>(command)) == 'T';
        quadratic = smooth ? 2.f * here - quadraticControl : origin + data.Point();
        const Vec2 to = origin + data.Point();
        // A quadratic curve is exactly a cubic whose controls lie two thirds of the way from each
        // end to the single control. From 0,0 by 3,3 to 6,0 they are 2,2 and 4,2.
        pen.CurveTo(Lerp(here, *quadratic, 2.f / 3), Lerp(to, *quadratic, 2.f / 3), to);
        break;
      }
      case 'A': {
        const Vec2 radii = data.Point();
        const float turn = data.Number();
        const bool large = data.Flag(), sweep = data.Flag();
        ArcTo(pen, radii, turn, large, sweep, origin + data.Point());
        break;
      }
      case 'Z':
        pen.Close();
        break;
      default:
        throw Problem(source, "d: unknown command \"{}\"", command);
    }
    // Mirroring the pen's own position gives that position again, so a smooth curve after another
    // kind of command starts with its control on its first point.
    cubicControl = cubic.value_or(pen.Here());
    quadraticControl = quadratic.value_or(pen.Here());
  }
}

// A missing attribute gives the fallback, but one that is there and is no number throws.
float Attribute(const XmlElement& shape, std::string_view name, float otherwise = 0) {
  const std::string* text = shape.Find(name);
  if (!text) return otherwise;
  const auto number = ParseNumber(*text);
  if (!number) throw Problem(shape.source, "{}: expected a number, not \"{}\"", name, *text);
  return static_cast<float>(*number);
}

void TraceRect(Pen& pen, const XmlElement& rect) {
  const Vec2 corner{Attribute(rect, "x"), Attribute(rect, "y")};
  const Vec2 size{Attribute(rect, "width"), Attribute(rect, "height")};
  if (size.x <= 0 || size.y <= 0) return;
  // A radius that is missing takes the other's, and neither is more than half a side.
  const float rx = Attribute(rect, "rx", Attribute(rect, "ry")), ry = Attribute(rect, "ry", rx);
  // With a width of 10, a height of 4 and only rx given as 8, both radii start as 8 and end as 5
  // and 2.
  Vec2 r = glm::clamp(Vec2{rx, ry}, Vec2{0}, size / 2.f);
  // Corners are round only where both radii are given.
  const bool rounded = r.x > 0 && r.y > 0;
  // Both go to zero together, since a single one left over would move the ends of the sides and
  // cut the corners off.
  if (!rounded) r = Vec2{0};
  const Vec2 end = corner + size;
  pen.MoveTo({corner.x + r.x, corner.y});
  // Where the radii use up a whole side there is no line between two corners, and a piece of no
  // length is left out.
  const auto line = [&](Vec2 to) {
    if (pen.Here() != to) pen.LineTo(to);
  };
  const auto round = [&](Vec2 centre, float startAngle) {
    if (rounded) pen.ArcAround(centre, r, 0, startAngle, kPi / 2);
  };
  line({end.x - r.x, corner.y});
  round({end.x - r.x, corner.y + r.y}, -kPi / 2);
  line({end.x, end.y - r.y});
  round(end - r, 0);
  line({corner.x + r.x, end.y});
  round({corner.x + r.x, end.y - r.y}, kPi / 2);
  // A square corner is closed by the close, as the rasteriser does it.
  if (rounded) {
    line({corner.x, corner.y + r.y});
    round(corner + r, kPi);
  }
  pen.Close();
}

void TracePoints(Pen& pen, const XmlElement& shape, bool closed) {
  const std::string* points = shape.Find("points");
  // Without points the text is empty, nothing is drawn, and closing the untouched pen does
  // nothing. An odd count of numbers throws when the last y is read.
  PathData data(points ? std::string_view(*points) : std::string_view(), shape.source);
  for (bool first = true; !data.AtEnd(); first = false) {
    const Vec2 point = data.Point();
    first ? pen.MoveTo(point) : pen.LineTo(point);
  }
  if (closed) pen.Close();
}

}  // namespace

Cubic Cubic::Line(Vec2 from, Vec2 to) { return {from, Lerp(from, to, 1.f / 3), Lerp(from, to, 2.f / 3), to, true}; }

// Repeated interpolation between neighbouring points, which gives exactly the end points at 0 and
// 1.
Vec2 Cubic::At(float t) const {
  const Vec2 a = Lerp(from, control1, t), b = Lerp(control1, control2, t), c = Lerp(control2, to, t);
  return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

// A unit vector. A piece that ends where it began may have no slope at all, and gets 1,0 because
// normalising a zero vector would give no number.
Vec2 Cubic::Direction(float t) const {
  const float u = 1 - t;
  const Vec2 slope = 3 * u * u * (control1 - from) + 6 * u * t * (control2 - control1) + 3 * t * t * (to - control2);
  if (slope != Vec2{0}) return glm::normalize(slope);
  // A control on its end point leaves the slope there to the next control.
  return to != from ? glm::normalize(to - from) : Vec2{1, 0};
}

// Expects 0 <= t0 <= t1 <= 1. The second cut is measured along the first part, hence t0 / t1: from
// 0.25 to 0.5 it cuts at 0.5 twice. A t1 of zero would divide by zero, so it gives a single point
// instead.
Cubic Cubic::Between(float t0, float t1) const {
  // The first part up to t1, and then of that the part after t0.
  const auto split = [](const Cubic& c, float t, bool keepFirst) {
    const Vec2 a = Lerp(c.from, c.control1, t), b = Lerp(c.control1, c.control2, t), d = Lerp(c.control2, c.to, t);
    const Vec2 e = Lerp(a, b, t), f = Lerp(b, d, t), middle = Lerp(e, f, t);
    return keepFirst ? Cubic{c.from, a, e, middle, c.straight} : Cubic{middle, f, d, c.to, c.straight};
  };
  const Cubic first = split(*this, t1, true);
  return t1 > 0 ? split(first, t0 / t1, false) : Cubic{from, from, from, from, straight};
}

std::span<const std::string_view> GeometryAttributes(std::string_view element) {
  // Static because the returned span points into these vectors and must outlast the call.
  static const std::map<std::string_view, std::vector<std::string_view>, std::less<>> kGeometry{
      {"path", {"d", "pathLength"}},
      {"rect", {"x", "y", "width", "height", "rx", "ry"}},
      {"circle", {"cx", "cy", "r"}},
      {"ellipse", {"cx", "cy", "rx", "ry"}},
      {"line", {"x1", "y1", "x2", "y2"}},
      {"polyline", {"points"}},
      {"polygon", {"points"}},
  };
  const auto found = kGeometry.find(element);
  if (found == kGeometry.end()) return {};
  return found->second;
}

std::vector<Contour> OutlineOf(const XmlElement& shape) {
  Pen pen;
  const std::string_view name = shape.name;
  if (name == "path") {
    // The text may be a temporary that lives only until this call returns, so FollowPath must not
    // keep a view of it.
    FollowPath(pen, shape.Find("d") ? *shape.Find("d") : "", shape.source);
  } else if (name == "rect") {
    TraceRect(pen, shape);
  } else if (name == "circle" || name == "ellipse") {
    const Vec2 centre{Attribute(shape, "cx"), Attribute(shape, "cy")};
    const Vec2 radii =
        name == "circle" ? Vec2{Attribute(shape, "r")} : Vec2{Attribute(shape, "rx"), Attribute(shape, "ry")};
    if (radii.x > 0 && radii.y > 0) {
      // From the right, the way the page turns.
      pen.MoveTo(centre + Vec2{radii.x, 0});
      pen.ArcAround(centre, radii, 0, 0, 2 * kPi);
      pen.Close();
    }
  } else if (name == "line") {
    pen.MoveTo({Attribute(shape, "x1"), Attribute(shape, "y1")});
    pen.LineTo({Attribute(shape, "x2"), Attribute(shape, "y2")});
  } else if (name == "polyline" || name == "polygon") {
    TracePoints(pen, shape, name == "polygon");
  }
  return pen.Take();
}

// Writes only where each piece ends, so the pieces must join up. Numbers keep six significant
// digits: 1234.567 becomes 1234.57.
void AppendPathData(std::span<const Cubic> pieces, std::string& data) {
  if (pieces.empty()) return;
  data += fmt::format("M{:g} {:g}", pieces.front().from.x, pieces.front().from.y);
  for (const Cubic& piece : pieces)
    data += piece.straight ? fmt::format("L{:g} {:g}", piece.to.x, piece.to.y)
                           : fmt::format("C{:g} {:g} {:g} {:g} {:g} {:g}", piece.control1.x, piece.control1.y,
                                         piece.control2.x, piece.control2.y, piece.to.x, piece.to.y);
}

std::string PathDataOf(const std::vector<Contour>& outline) {
  std::string data;
  for (const Contour& contour : outline) {
    // A copy, since the last end may be moved. A contour marked as closed must have at least one
    // piece.
    std::vector<Cubic> pieces = contour.pieces;
    if (contour.closedOnItsStart) pieces.back().to = pieces.front().from;
    AppendPathData(pieces, data);
  }
  return data;
}

}  // namespace Pack
