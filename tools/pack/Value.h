#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/Problems.h"

namespace Pack {

using Json = nlohmann::ordered_json;

// A piece of YAML that remembers where it was written, wherever it is copied to: that is what a relative path in it
// starts from, and what a refusal names. Asking it for the wrong shape throws a Problem.
struct Value {
  // A plain scalar was written without quotes, and may be a number or a boolean.
  enum class Kind { Null, Plain, Quoted, List, Map };

  static Value Plain(std::string text, Source source) { return {Kind::Plain, source, {}, std::move(text)}; }
  static Value Quoted(std::string text, Source source) { return {Kind::Quoted, source, {}, std::move(text)}; }
  static Value Map(Source source) { return {Kind::Map, source}; }
  static Value Pair(double x, double y, Source source);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Plain || kind == Kind::Quoted; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  const std::string& Text() const;
  double Number() const;
  int Integer() const;
  bool Boolean() const;
  const std::vector<Value>& Items() const;
  const std::vector<Value>& Members() const;

  // Null if this is no map or has no such member.
  const Value* Find(std::string_view name) const;
  Value* Find(std::string_view name);
  const Value& Require(std::string_view name) const;
  void AllowOnly(std::initializer_list<std::string_view> names) const;
  Value& Set(std::string name, Value value);
  void Erase(std::string_view name);
  // Maps merge deeply, where null removes a member; anything else replaces.
  void Merge(const Value& over);
  // The same for one member.
  void MergeMember(const Value& member);

  Json ToJson() const;

  Kind kind = Kind::Null;
  Source source;
  // Its name in the map that holds it.
  std::string key;
  std::string text;
  // A list's items or a map's members, in written order.
  std::vector<Value> items;

 private:
  [[noreturn]] void Refuse(std::string_view expected) const;
};

// Nothing unless the whole text is a decimal number.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace Pack
