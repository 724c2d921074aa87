/*
 * Implements the tree that YAML is read into: typed access that refuses the wrong shape, lookup
 * and change of members, merging, and the way to JSON. Scalars stay text until someone asks, so a
 * number is parsed on each call. Members are a plain vector searched from the front, which keeps
 * the written order; pointers into it last only until it changes.
 */
#include "pack/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace Pack {
namespace {

// 3.0 fits and 3.5 does not. The limit is the same on both sides, so the lowest int, -2147483648,
// counts as too large.
bool FitsInt(double number) {
  return number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int>::max();
}

// Only for plain scalars: 12 becomes an integer, 1.5 a double, true a boolean, and 12px stays a
// string.
Json PlainToJson(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  const auto number = ParseNumber(text);
  if (!number) return text;
  return FitsInt(*number) ? Json(static_cast<int>(*number)) : Json(*number);
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  // std::from_chars accepts a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // For "12px" the end lies before the "p", so it is no number. std::from_chars also reads "inf"
  // and "nan", which JSON can't hold.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

Value Value::Pair(double x, double y, Source source) {
  return {Kind::List, source, {}, {}, {Plain(fmt::format("{:g}", x), source), Plain(fmt::format("{:g}", y), source)}};
}

void Value::Refuse(std::string_view expected) const {
  // An empty map is what a left-out value reads as, hence "nothing". Long values are cut to 80
  // bytes to keep the message short.
  throw Problem(source, "{}{}expected {}, not {}", key, key.empty() ? "" : ": ", expected,
                IsMap() && items.empty() ? "nothing" : ToJson().dump().substr(0, 80));
}

const std::string& Value::Text() const {
  if (!IsScalar()) Refuse("a text");
  return text;
}

double Value::Number() const {
  // A quoted "5" is refused, since the quotes make it a text.
  const auto number = kind == Kind::Plain ? ParseNumber(text) : std::nullopt;
  if (!number) Refuse("a number");
  return *number;
}

int Value::Integer() const {
  if (!FitsInt(Number())) Refuse("a whole number");
  return static_cast<int>(Number());
}

bool Value::Boolean() const {
  if (kind != Kind::Plain || (text != "true" && text != "false")) Refuse("true or false");
  return text == "true";
}

const std::vector<Value>& Value::Items() const {
  // A list whose items were all left out arrives as an empty map, and counts as an empty list.
  const bool leftEmpty = IsMap() && items.empty();
  if (!IsList() && !leftEmpty) Refuse("a list");
  return items;
}

const std::vector<Value>& Value::Members() const {
  if (!IsMap()) Refuse("a map");
  return items;
}

const Value* Value::Find(std::string_view name) const {
  const auto member = std::ranges::find(items, name, &Value::key);
  return IsMap() && member != items.end() ? &*member : nullptr;
}

// This object is not const, so the constness that the other overload adds may be dropped again.
Value* Value::Find(std::string_view name) { return const_cast<Value*>(std::as_const(*this).Find(name)); }

const Value& Value::Require(std::string_view name) const {
  if (!IsMap()) Refuse("a map");
  const Value* member = Find(name);
  if (!member) throw Problem(source, "{}{}\"{}\" is missing", key, key.empty() ? "" : ": ", name);
  return *member;
}

void Value::AllowOnly(std::initializer_list<std::string_view> names) const {
  for (const Value& member : Members())
    if (std::ranges::find(names, member.key) == names.end())
      throw Problem(member.source, "unknown key \"{}\" (known: {})", member.key, fmt::join(names, ", "));
}

// A replaced member keeps its place, and a new one goes to the end. The key must be set before the
// move, since the search uses it.
Value& Value::Set(std::string name, Value value) {
  value.key = std::move(name);
  Value* member = Find(value.key);
  return member ? *member = std::move(value) : items.emplace_back(std::move(value));
}

void Value::Erase(std::string_view name) {
  std::erase_if(items, [name](const Value& member) { return member.key == name; });
}

// {a: {x: 1, y: 2}} merged with {a: {y: null, z: 3}} gives {a: {x: 1, z: 3}}. An empty map changes
// nothing in another map, but replaces a scalar or a list.
void Value::Merge(const Value& over) {
  if (IsMap() && over.IsMap()) {
    for (const Value& member : over.items) MergeMember(member);
  } else {
    // The copy brings the other's key and source along. The source should change, so that a
    // problem names the overriding line, but the value must keep its name in its own map.
    std::string name = std::move(key);
    *this = over;
    key = std::move(name);
  }
}

void Value::MergeMember(const Value& member) {
  if (member.IsNull())
    Erase(member.key);
  else if (Value* own = Find(member.key))
    own->Merge(member);
  else
    items.push_back(member);
}

Json Value::ToJson() const {
  switch (kind) {
    case Kind::Null:
      return nullptr;
    case Kind::Plain:
      return PlainToJson(text);
    case Kind::Quoted:
      return text;
    case Kind::List: {
      Json list = Json::array();
      for (const Value& item : items) list.push_back(item.ToJson());
      return list;
    }
    case Kind::Map:
      break;
  }
  Json map = Json::object();
  // Growing would copy the members, since their keys are const.
  map.get_ref<Json::object_t&>().reserve(items.size());
  for (const Value& member : items) map[member.key] = member.ToJson();
  return map;
}

}  // namespace Pack
