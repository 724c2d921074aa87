/*
 * Reads animations from field data into tracks and samples the tracks at a given time. Read passes
 * each heading to ReadTrack, which looks up the property and the node and makes one track per
 * component. ReadTrack leaves each track with at least one key and its keys in time order, and
 * both samplers depend on that.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <array>

#include "engine/base/ParseNumber.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

using enum Track::Property;

// A property as it is written, and the run of Track properties that it stands for.
struct WrittenProperty {
  std::string_view name;
  Track::Property first;
  int count;
};

constexpr WrittenProperty kProperties[] = {
    {"offset", X, 2},     {"x", X, 1},        {"y", Y, 1},       {"angle", Angle, 1},   {"scale", ScaleX, 2},
    {"color", Red, 4},    {"size", Width, 2}, {"fill", Fill, 1}, {"active", Active, 1}, {"opacity", Opacity, 1},
    {"image", Sprite, 1},
};

float ParseTime(const std::string& text) {
  const auto time = ParseNumber<float>(text);
  if (!time || !std::isfinite(*time) || *time < 0) throw Error("\"{}\" is no time in seconds", text);
  return *time;
}

Track::Key ReadKey(const std::string& time, const FieldValue& value, const WrittenProperty& property, int part) {
  Track::Key key{.time = ParseTime(time)};
  if (property.first == Sprite) {
    Read(value, key.picture);
  } else if (property.first == Active) {
    key.value = value.As<bool>();
  } else if (property.first == Red) {
    const auto color = value.As<Color>();
    // `part` picks one component, so the four colour tracks read the same written value.
    key.value = std::array{color.r, color.g, color.b, color.a}[part];
  } else {
    key.value = property.count == 2 ? value.As<Vec2>()[part] : value.As<float>();
  }
  return key;
}

// The heading is "path.property", then perhaps a space and an ease.
void ReadTrack(std::string_view heading, const FieldValue& keys, Animation& animation) {
  // The last dot, so a path may contain dots itself, but an ease may not.
  const size_t dot = heading.rfind('.');
  if (dot == heading.npos) throw Error("expected path.property");
  // Searched from the dot on, so spaces in the path do no harm. Without an ease, the minimum turns
  // npos into the heading's length.
  const size_t space = std::min(heading.find(' ', dot), heading.size());
  const std::string_view name = heading.substr(dot + 1, space - dot - 1);
  const auto* property = std::ranges::find(kProperties, name, &WrittenProperty::name);
  if (property == std::end(kProperties)) throw Error("no property \"{}\"", name);

  Node& node = keys.Owner().Require(heading.substr(0, dot));
  if (property->first == Red) node.Require<Graphic>();
  if (property->first == Fill || property->first == Sprite) node.Require<Image>();

  for (int part = 0; part < property->count; ++part) {
    // Steps through neighbouring enum values, so the order of Track::Property matters: "color"
    // needs Red followed by the other three channels in the order of the array in ReadKey.
    Track track{.node = node, .property = static_cast<Track::Property>(static_cast<int>(property->first) + part)};
    if (space < heading.size()) track.ease = EaseNamed(heading.substr(space + 1));
    for (const auto& [time, value] : keys.Members()) track.keys.push_back(ReadKey(time, value, *property, part));
    if (track.keys.empty()) throw Error("no keys");
    // Stable, so keys at the same time keep their written order and KeyAt finds the last of them.
    std::ranges::stable_sort(track.keys, {}, &Track::Key::time);
    animation.length = std::max(animation.length, track.keys.back().time);
    animation.tracks.push_back(std::move(track));
  }
}

}  // namespace

// The last key at or before the time, or null ahead of the first one.
const Track::Key* Track::KeyAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  return next == keys.begin() ? nullptr : &*(next - 1);
}

// Holds the last value after the final key, and before the first key blends from `setup` at time
// 0. For times from 0 on, the next key lies strictly after the start, so the division is never by
// zero. With a linear ease, keys of 2 at 1 s and 6 at 3 s give 4 at 2 s.
float Track::ValueAt(float time, float setup) const {
  const Key* last = KeyAt(time);
  if (last == &keys.back()) return last->value;
  const Key& next = last ? last[1] : keys.front();
  const float start = last ? last->time : 0;
  return glm::mix(last ? last->value : setup, next.value, Eased(ease, (time - start) / (next.time - start)));
}

void Read(const FieldValue& value, Animation& out) {
  out = {};
  for (const auto& [heading, keys] : value.Members()) {
    if (heading == "length") continue;
    try {
      ReadTrack(heading, keys, out);
    } catch (const std::exception& error) {
      throw Error("track \"{}\": {}", heading, error.what());
    }
  }
  // Read after the tracks, so that a written length replaces the one taken from their latest key.
  if (const auto length = value.Member("length")) Read(*length, out.length);
}

}  // namespace Engine
