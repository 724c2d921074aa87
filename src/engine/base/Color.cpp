/*
 * Turns colour text into channel values and blends colours. Parse tries the table of names first,
 * case-sensitively, and then hex digits, whose count decides how they are split.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, Color> kNamed[] = {
    {"white", Color{}},
    {"black", Color::Rgb(0)},
    {"clear", Color{1, 1, 1, 0}},
    {"ink", kInk},
    {"paper", Color::Rgb(0xfff6e5)},
    {"sun", Color::Rgb(0xffc93c)},
    {"coral", Color::Rgb(0xff6b5e)},
    {"teal", Color::Rgb(0x1fb8a6)},
    {"sky", Color::Rgb(0xbfe8ff)},
    {"leaf", Color::Rgb(0x8fdc7a)},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, color] : kNamed)
    if (name == text) return color;
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  uint32_t hex = 0;
  const char* end = text.data() + text.size();
  // Digits too many for 32 bits also stop at the end, but they number more than eight, so the
  // switch turns them away.
  if (std::from_chars(text.data(), end, hex, 16).ptr != end) return std::nullopt;
  switch (text.size()) {
    case 3:
      // One digit spans the full range: "#f80" gives 15/15, 8/15 and 0.
      return Color{(hex >> 8) / 15.f, (hex >> 4 & 0xf) / 15.f, (hex & 0xf) / 15.f};
    case 6:
      return Rgb(hex);
    case 8:
      return Rgb(hex >> 8).WithAlpha((hex & 0xff) / 255.f);
    default:
      return std::nullopt;
  }
}

// The share is not clamped; beyond 0 to 1 it extrapolates.
Color Mix(Color from, Color to, float share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
          std::lerp(from.a, to.a, share)};
}

}  // namespace Engine
