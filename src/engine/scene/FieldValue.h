#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace Engine {

using Json = nlohmann::ordered_json;

// A value written in a template, on its way into a field. A value of the wrong shape throws an Error.
class FieldValue {
 public:
  FieldValue(const Json& json, Node& owner) : json_(&json), owner_(&owner) {}

  // Any type that has a Read overload; declare one beside a type of your own.
  template <class T>
  T As() const {
    T value{};
    Read(*this, value);
    return value;
  }

  bool IsNull() const;
  bool IsText() const;
  bool IsList() const;
  bool IsMap() const;
  std::vector<FieldValue> Items() const;
  std::vector<std::pair<std::string, FieldValue>> Members() const;
  std::optional<FieldValue> Member(std::string_view name) const;
  // The place of this text among the names.
  int Choice(std::span<const std::string_view> names) const;
  // The node that this text names. A path is tried below the owner, then below each of its ancestors; "." is the owner.
  Node& TargetNode() const;

  const Json& Raw() const { return *json_; }
  // The node whose component is being filled.
  Node& Owner() const { return *owner_; }
  [[noreturn]] void Refuse(std::string_view expected) const;

 private:
  const Json* json_;
  Node* owner_;
};

void Read(const FieldValue& value, bool& out);
void Read(const FieldValue& value, int& out);
void Read(const FieldValue& value, float& out);
void Read(const FieldValue& value, std::string& out);
// [x, y], or one number for both.
void Read(const FieldValue& value, Vec2& out);
void Read(const FieldValue& value, Color& out);
// An operation's name, or a list of them: each is looked for on the owner's components, then on its ancestors'.
void Read(const FieldValue& value, Event<>& out);

template <class T>
void Read(const FieldValue& value, Ref<T>& out) {
  if constexpr (std::is_same_v<T, Node>)
    out = value.TargetNode();
  else
    out = value.TargetNode().Require<T>();
}

// An asset by its address.
template <std::derived_from<Asset> T>
void Read(const FieldValue& value, std::shared_ptr<T>& out) {
  out = value.IsNull() ? nullptr : Assets::Require<T>(value.As<std::string>());
}

template <class T>
void Read(const FieldValue& value, std::vector<T>& out) {
  out.clear();
  for (const FieldValue& item : value.Items()) out.push_back(item.As<T>());
}

template <class T>
void Read(const FieldValue& value, std::optional<T>& out) {
  out = value.IsNull() ? std::nullopt : std::optional(value.As<T>());
}

}  // namespace Engine
