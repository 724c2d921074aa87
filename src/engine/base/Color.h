#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// Straight (not premultiplied) channels from 0 to 1; white by default, so that it tints nothing.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Rgb(uint32_t hex) {
    return {(hex >> 16 & 0xff) / 255.f, (hex >> 8 & 0xff) / 255.f, (hex & 0xff) / 255.f};
  }
  // "#rgb", "#rrggbb", "#rrggbbaa", or a name: white, black, clear, ink, paper, sun, coral, teal, sky, leaf.
  static std::optional<Color> Parse(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

// The palette's darkest colour.
inline constexpr Color kInk = Color::Rgb(0x33294d);

Color Mix(Color from, Color to, float share);

}  // namespace Engine
