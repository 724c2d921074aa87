/*
 * Turns JSON values from a template into typed fields. A FieldValue pairs a borrowed JSON value
 * with the node being filled; As calls the Read overload for the wanted type, and each child value
 * keeps the same owner so that names deep inside a list still resolve from that node. A shape that
 * does not fit goes to Refuse, which throws with the offending JSON in the message.
 */
#include "engine/scene/FieldValue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"

namespace Engine {
namespace {

// The nearest match wins: the owner's components in the order added, then those of each ancestor.
// Components without class info, or whose info has no such operation, are passed over.
Callback<> FindOperation(Node& owner, const std::string& name) {
  for (const Node* node = &owner; node; node = node->Parent())
    for (const auto& component : node->Components())
      if (const ClassInfo* info = ClassInfo::Of(*component))
        if (auto operation = info->BindOperation(name, *component, owner)) return operation;
  throw Error("unknown operation \"{}\"", name);
}

}  // namespace

bool FieldValue::IsNull() const { return json_->is_null(); }
bool FieldValue::IsText() const { return json_->is_string(); }
bool FieldValue::IsList() const { return json_->is_array(); }
bool FieldValue::IsMap() const { return json_->is_object(); }

std::vector<FieldValue> FieldValue::Items() const {
  if (!IsList()) Refuse("a list");
  std::vector<FieldValue> items;
  // The items point into the same JSON, which must outlive them.
  for (const Json& item : *json_) items.emplace_back(item, *owner_);
  return items;
}

std::vector<std::pair<std::string, FieldValue>> FieldValue::Members() const {
  if (!IsMap()) Refuse("a map");
  std::vector<std::pair<std::string, FieldValue>> members;
  for (auto it = json_->begin(); it != json_->end(); ++it) members.emplace_back(it.key(), FieldValue(*it, *owner_));
  return members;
}

// A missing member gives nullopt, while one written as null gives a value whose IsNull is true.
std::optional<FieldValue> FieldValue::Member(std::string_view name) const {
  if (!IsMap()) Refuse("a map");
  const auto member = json_->find(name);
  return member == json_->end() ? std::nullopt : std::optional(FieldValue(*member, *owner_));
}

// The result depends on the order of `names`: with "left", "right", the text "right" gives 1.
int FieldValue::Choice(std::span<const std::string_view> names) const {
  const auto match = std::ranges::find(names, As<std::string>());
  if (match == names.end()) Refuse(fmt::format("one of {}", fmt::join(names, ", ")));
  return static_cast<int>(match - names.begin());
}

Node& FieldValue::TargetNode() const {
  const auto path = As<std::string>();
  if (path == ".") return *owner_;
  // For the path "Bar/Fill", a match below the owner hides one below its parent, and so on up to
  // the root.
  for (const Node* from = owner_; from; from = from->Parent())
    if (Node* node = from->Find(path)) return *node;
  throw Error("unknown node \"{}\"", path);
}

void FieldValue::Refuse(std::string_view expected) const {
  throw Error("expected {}, not {}", expected, json_->dump());
}

void Read(const FieldValue& value, bool& out) {
  if (!value.Raw().is_boolean()) value.Refuse("true or false");
  out = value.Raw().get<bool>();
}

void Read(const FieldValue& value, int& out) {
  // A number written with a fraction is refused, even 3.0; the float overload takes whole numbers
  // as well.
  if (!value.Raw().is_number_integer()) value.Refuse("a whole number");
  out = value.Raw().get<int>();
}

void Read(const FieldValue& value, float& out) {
  if (!value.Raw().is_number()) value.Refuse("a number");
  out = value.Raw().get<float>();
}

void Read(const FieldValue& value, std::string& out) {
  if (!value.IsText() && !value.Raw().is_number()) value.Refuse("a text");
  // A number is accepted as text through its JSON form, so 12 reads as "12".
  out = value.IsText() ? value.Raw().get<std::string>() : value.Raw().dump();
}

void Read(const FieldValue& value, Vec2& out) {
  const Json& json = value.Raw();
  if (json.is_number())
    out = Vec2{json.get<float>()};
  else if (json.is_array() && json.size() == 2 && json[0].is_number() && json[1].is_number())
    out = {json[0].get<float>(), json[1].get<float>()};
  else
    value.Refuse("[x, y] or a number");
}

void Read(const FieldValue& value, Color& out) {
  const auto color = Color::Parse(value.As<std::string>());
  if (!color) value.Refuse("a colour");
  out = *color;
}

void Read(const FieldValue& value, Event<>& out) {
  // A single name is treated as a list of one. Operations are added to what `out` already holds,
  // unlike the vector overload, which clears first.
  for (const FieldValue& name : value.IsList() ? value.Items() : std::vector{value})
    out.Add(FindOperation(value.Owner(), name.As<std::string>()));
}

}  // namespace Engine
