#include "core/save/RecordJson.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Utf8.h"

namespace Tolvan {
namespace {

class Writer {
 public:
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
      text += std::exchange(separator, ",");
      StartLine();
      putItem(item);
    }
    --depth;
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
    constexpr std::u32string_view kEscaped = U"\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    if (const size_t place = kEscaped.find(code); place != kEscaped.npos) {
      text.append("\\").push_back(kEscapes[place]);
    } else if (code >= ' ' && code <= '~') {
      text += static_cast<char>(code);
    } else if (code <= 0xffff) {
      text += fmt::format("\\u{:04X}", code);
    } else {  // As a UTF-16 surrogate pair.
      PutCharacter(0xd800 + ((code - 0x10000) >> 10));
      PutCharacter(0xdc00 + (code & 0x3ff));
    }
  }

  size_t depth = 0;
};

// Each is false when the JSON value does not fit, and may then leave `out` half filled.

bool Take(const Json& json, int& out) {
  using Limits = std::numeric_limits<int>;
  if (!json.is_number_integer() || json.get<double>() < Limits::min() || json.get<double>() > Limits::max())
    return false;
  out = json.get<int>();
  return true;
}

bool Take(const Json& json, bool& out) {
  out = json == true;
  return json.is_boolean();
}

bool Take(const Json& json, std::string& out) {
  if (json.is_string()) out = json.get<std::string>();
  return json.is_string() || json.is_null();
}

bool Take(const Json& json, std::optional<std::string>& out) { return json.is_null() || Take(json, out.emplace()); }

template <class Item>
bool Take(const Json& json, std::vector<Item>& out) {
  return json.is_array() &&
         std::all_of(json.begin(), json.end(), [&](const Json& item) { return Take(item, out.emplace_back()); });
}

template <class Value>
bool Take(const Json& json, OrderedMap<Value>& out) {
  if (!json.is_object()) return false;
  for (const auto& [key, value] : json.items())
    if (!Take(value, out[key])) return false;
  return true;
}

}  // namespace

std::string RecordJson::Write(const RecordFields& fields) {
  Writer writer;
  writer.PutObject(fields);
  return std::move(writer.text);
}

std::vector<std::string_view> RecordJson::Read(const Json& object, const RecordFields& fields) {
  std::vector<std::string_view> mistyped;
  for (const RecordField& field : fields) {
    const auto member = object.find(field.name);
    if (member == object.end()) continue;
    const auto fill = [&]<class T>(T* target) {
      if (T value{}; Take(*member, value))
        *target = std::move(value);
      else
        mistyped.push_back(field.name);
    };
    std::visit(fill, field.value);
  }
  return mistyped;
}

}  // namespace Tolvan
