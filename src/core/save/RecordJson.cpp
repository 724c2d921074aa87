/*
 * Turns records into indented JSON text and back. Write hands the fields to a Writer, which
 * appends to one string as it walks through nested maps and lists. Read looks up each field's
 * member and lets a Reader fill a fresh value, which replaces the field's own only if it fits.
 * Misfits at any depth go into one shared list of places, so reading carries on past them.
 */
#include "core/save/RecordJson.h"

#include <nlohmann/json.hpp>
#include <ranges>

#include "engine/base/Utf8.h"

namespace Tolvan {
namespace {

class Writer {
 public:
  // The stored layout opens with a line break before the first brace.
  std::string text = "\n";

  void Put(int value) { text += std::to_string(value); }
  void Put(bool value) { text += value ? "true" : "false"; }
  void Put(const std::string& value) { PutQuoted(value); }
  void Put(const std::optional<std::string>& value) {
    if (value)
      PutQuoted(*value);
    else
      text += "null";
  }
  template <class... Types>
  void Put(const std::variant<Types*...>& field) {
    // Chooses the overload by the type pointed at. The pointer is followed unchecked, so it must
    // not be null.
    std::visit([this](const auto* value) { Put(*value); }, field);
  }
  template <class Item>
  void Put(const std::vector<Item>& list) {
    PutLines('[', list, ']', [this](const Item& item) { Put(item); });
  }
  template <class Value>
  void Put(const OrderedMap<Value>& map) {
    PutObject(map);
  }

  // A colon lines up with that of the longest name before it.
  template <class Members>
  void PutObject(const Members& members) {
    // Grows as names are written, so earlier lines are never realigned. After "IsModify" with 8
    // letters and one space, "coin" gets 8 - 4 + 1 = 5 spaces before its colon. A nested object
    // starts again from 0.
    size_t longest = 0;
    PutLines('{', members, '}', [&](const auto& member) {
      const auto& [name, value] = member;
      longest = std::max(longest, name.size());
      PutQuoted(name);
      text.append(longest - name.size() + 1, ' ').append(": ");
      Put(value);
    });
  }

 private:
  template <class Items, class PutItem>
  void PutLines(char opening, const Items& items, char closing, PutItem putItem) {
    text += opening;
    ++depth;
    for (const char* separator = ""; const auto& item : items) {
      // Empty for the first item and a comma from then on, so none trails after the last.
      text += std::exchange(separator, ",");
      StartLine();
      putItem(item);
    }
    --depth;
    // Runs for an empty list too, which puts its closing bracket on a line of its own.
    StartLine();
    text += closing;
  }

  void StartLine() { text.append("\n").append(4 * depth, ' '); }

  void PutQuoted(std::string_view value) {
    text += '"';
    for (char32_t character : DecodeUtf8(value)) PutCharacter(character);
    text += '"';
  }

  void PutCharacter(uint32_t code) {
    // The two strings pair up by position: a line feed is at 4 in the first, and 4 in the second
    // is "n". A change to one needs the same change in the other.
    constexpr std::u32string_view kEscaped = U"\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    if (const size_t place = kEscaped.find(code); place != kEscaped.npos) {
      text.append("\\").push_back(kEscapes[place]);
    } else if (code >= ' ' && code <= '~') {
      text += static_cast<char>(code);
    } else if (code <= 0xffff) {
      text += fmt::format("\\u{:04X}", code);
    } else {  // As a UTF-16 surrogate pair.
      // U+1F600 less 0x10000 is 0xF600, whose upper bits give D83D; its low ten bits, 0x200, give
      // DE00. Both halves are below 0x10000, so the recursion goes no deeper.
      PutCharacter(0xd800 + ((code - 0x10000) >> 10));
      PutCharacter(0xdc00 + (code & 0x3ff));
    }
  }

  size_t depth = 0;
};

// Reads the values of one member, noting where they do not fit.
class Reader {
 public:
  Reader(std::pair<int, int> range, std::vector<JsonPlace>& damaged) : range(range), damaged(damaged) {}

  // False, and noted, when the value does not fit; `out` may then be half filled. An entry of a map or a list that
  // does not fit is noted and left out of it.
  template <class T>
  bool Take(const Json& json, T& out, const JsonPlace& at) {
    if (Fill(json, out, at)) return true;
    damaged.push_back(at);
    return false;
  }

 private:
  bool Fill(const Json& json, int& out, const JsonPlace&) const {
    // Compares as double before converting, so that 3000000000 is refused rather than cut down to
    // an int. A number with a fraction part, even 5.0, is no integer here.
    if (!json.is_number_integer() || json.get<double>() < range.first || json.get<double>() > range.second)
      return false;
    out = json.get<int>();
    return true;
  }

  static bool Fill(const Json& json, bool& out, const JsonPlace&) {
    out = json == true;
    return json.is_boolean();
  }

  static bool Fill(const Json& json, std::string& out, const JsonPlace&) {
    if (json.is_string()) out = json.get<std::string>();
    // Null is accepted and leaves the string empty.
    return json.is_string() || json.is_null();
  }

  static bool Fill(const Json& json, std::optional<std::string>& out, const JsonPlace& at) {
    // Null means no value and fits. Otherwise an empty string is put in place first for the text
    // to go into.
    return json.is_null() || Fill(json, out.emplace(), at);
  }

  template <class Item>
  bool Fill(const Json& json, std::vector<Item>& out, const JsonPlace& at) {
    if (!json.is_array()) return false;
    // The index is that of the JSON list, not of the result: [1, "x", 3] read as numbers gives 1
    // and 3 and notes place 1. The list itself still fits.
    for (size_t index = 0; index < json.size(); ++index)
      if (Item item{}; Take(json[index], item, at / index)) out.push_back(std::move(item));
    return true;
  }

  template <class Value>
  bool Fill(const Json& json, OrderedMap<Value>& out, const JsonPlace& at) {
    if (!json.is_object()) return false;
    // The key is added only once its value fits, so a refused entry leaves no default behind.
    for (const auto& [key, value] : json.items())
      if (Value entry{}; Take(value, entry, at / key)) out[key] = std::move(entry);
    return true;
  }

  // Applies to each number inside a map or list too, since the same Reader takes the entries.
  std::pair<int, int> range;
  std::vector<JsonPlace>& damaged;
};

}  // namespace

std::string RecordJson::Write(const RecordFields& fields) {
  Writer writer;
  // PutObject unpacks members into a name and a value, so the range is dropped here.
  writer.PutObject(fields |
                   std::views::transform([](const RecordField& field) { return std::pair(field.name, field.value); }));
  return std::move(writer.text);
}

std::vector<JsonPlace> RecordJson::Read(const Json& object, const RecordFields& fields) {
  std::vector<JsonPlace> damaged;
  for (const RecordField& field : fields) {
    const auto member = object.find(field.name);
    // A missing member is not damage: the field keeps its value.
    if (member == object.end()) continue;
    const auto fill = [&]<class T>(T* target) {
      // Filling a separate value keeps a half-filled one out of the record. A list or map that
      // fits replaces the old one whole, without merging.
      if (T value{}; Reader(field.range, damaged).Take(*member, value, JsonPlace() / std::string(field.name)))
        *target = std::move(value);
    };
    std::visit(fill, field.value);
  }
  return damaged;
}

// Drops the leading slash. The place must name at least one step, because the root's text is empty
// and substr(1) would throw.
std::string RecordJson::NameOf(const JsonPlace& place) { return place.to_string().substr(1); }

}  // namespace Tolvan
