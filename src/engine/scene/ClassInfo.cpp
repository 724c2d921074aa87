/*
 * Keeps the table through which templates find component classes by name, set their fields and
 * bind their operations. Registration stores only a class's name, factory and describe function;
 * the first lookup, by name or by object, runs that function to fill in the fields and operations.
 */
#include "engine/scene/ClassInfo.h"

#include <typeindex>
#include <utility>

#include "engine/scene/Component.h"

namespace Engine {
namespace {

struct Registry {
  // Map nodes never move, so the pointers in `byType` stay valid as more classes register.
  std::map<std::string, ClassInfo, std::less<>> byName;
  std::map<std::type_index, ClassInfo*> byType;
};

Registry& Classes() {
  // Built on the first call, so static initialisers in other source files can register in whatever
  // order they run.
  static Registry registry;
  return registry;
}

}  // namespace

bool ClassInfo::Register(const char* name, const std::type_info& type, Factory factory, void (*describe)(ClassInfo&)) {
  const auto [place, isNew] = Classes().byName.try_emplace(name);
  if (!isNew) throw Error("two component classes are called {}", name);
  ClassInfo& info = place->second;
  info.name_ = name;
  info.factory_ = factory;
  info.describe_ = describe;
  Classes().byType[type] = &info;
  return true;
}

const ClassInfo* ClassInfo::Described(ClassInfo& info) {
  // Cleared before the call, so a describe function that looks up its own class does not run
  // again.
  if (const auto describe = std::exchange(info.describe_, nullptr)) describe(info);
  return &info;
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
  // "Tolvan.UIHomePage" has its dot at 6, so the name starts at 7. Without a dot, npos + 1 wraps
  // to 0 and the whole name is kept.
  const auto place = Classes().byName.find(name.substr(name.rfind('.') + 1));
  return place == Classes().byName.end() ? nullptr : Described(place->second);
}

const ClassInfo& ClassInfo::Require(std::string_view name) {
  const ClassInfo* info = Find(name);
  if (!info) throw Error("unknown component \"{}\"", name);
  return *info;
}

const ClassInfo* ClassInfo::Of(const Component& component) {
  // Matches the exact class: an unregistered subclass of a registered one gives null.
  const auto place = Classes().byType.find(typeid(component));
  return place == Classes().byType.end() ? nullptr : Described(*place->second);
}

void ClassInfo::Field(const char* name, Setter setter) { fields_[name] = std::move(setter); }

void ClassInfo::AddOperation(const char* name, Invoker invoker) { operations_[name] = std::move(invoker); }

void ClassInfo::SetField(Component& component, std::string_view name, const FieldValue& value) const {
  const auto field = fields_.find(name);
  if (field == fields_.end()) {
    std::string known;
    for (const auto& entry : fields_) known += " " + entry.first;
    throw Error("unknown field; there are:{}", known);
  }
  field->second(component, value);
}

Callback<> ClassInfo::BindOperation(std::string_view name, Component& component, Node& sender) const {
  const auto operation = operations_.find(name);
  if (operation == operations_.end()) return {};
  // The callback has its own copy of the invoker, but refers to the component without owning it.
  return {&component, [invoke = operation->second, &component, sender = Ref(sender)] { invoke(component, sender); }};
}

}  // namespace Engine
