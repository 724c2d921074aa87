#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/FieldValue.h"

namespace Engine {

// What templates know of a component class: its name, its fields, and the operations a click can be bound to.
class ClassInfo {
 public:
  using Factory = std::unique_ptr<Component> (*)();
  using Setter = std::function<void(Component&, const FieldValue&)>;

  // A namespace before the name, as in "Tolvan.UIHomePage", is passed over.
  static const ClassInfo* Find(std::string_view name);
  static const ClassInfo& Require(std::string_view name);
  // Null for a class that is not registered.
  static const ClassInfo* Of(const Component& component);
  static bool Register(const char* name, const std::type_info& type, Factory factory, void (*describe)(ClassInfo&));

  const std::string& Name() const { return name_; }
  std::unique_ptr<Component> Make() const { return factory_(); }
  void SetField(Component& component, std::string_view name, const FieldValue& value) const;
  // Unset when the class has no such operation.
  Callback<> BindOperation(std::string_view name, Component& component, Node& sender) const;

  // --- For a class's Describe.

  template <class Class, class Type>
  requires std::is_object_v<Type>
  void Field(const char* name, Type Class::*member) {
    Field(name, [member](Component& self, const FieldValue& value) { Read(value, static_cast<Class&>(self).*member); });
  }
  template <class Class, class Type>
  void Field(const char* name, void (Class::*setter)(Type)) {
    Field(name, [setter](Component& self, const FieldValue& value) {
      (static_cast<Class&>(self).*setter)(value.As<std::remove_cvref_t<Type>>());
    });
  }
  // An enum that counts from 0, by the names of its values.
  template <class Class, class Enum>
  void Field(const char* name, Enum Class::*member, std::vector<std::string_view> names) {
    Field(name, [member, names](Component& self, const FieldValue& value) {
      static_cast<Class&>(self).*member = static_cast<Enum>(value.Choice(names));
    });
  }
  void Field(const char* name, Setter setter);

  // The method takes nothing, or the node that was clicked.
  template <class Class, class... Sender>
  void Operation(const char* name, void (Class::*method)(Sender...)) {
    AddOperation(name, [method](Component& self, [[maybe_unused]] Node& sender) {
      (static_cast<Class&>(self).*method)(static_cast<Sender>(sender)...);
    });
  }

 private:
  using Invoker = std::function<void(Component&, Node&)>;
  void AddOperation(const char* name, Invoker invoker);

  std::string name_;
  Factory factory_ = nullptr;
  // Run on first use, so that start-up does not grow with the number of levels.
  void (*describe_)(ClassInfo&) = nullptr;
  std::map<std::string, Setter, std::less<>> fields_;
  std::map<std::string, Invoker, std::less<>> operations_;

  static const ClassInfo* Described(ClassInfo& info);
};

}  // namespace Engine

// In the class's source file, inside its namespace: makes it known to templates under its own name.
#define REGISTER_COMPONENT(Class)                                                                                \
  [[maybe_unused]] static const bool kRegistered##Class = ::Engine::ClassInfo::Register(                         \
      #Class, typeid(Class), []() -> std::unique_ptr<::Engine::Component> { return std::make_unique<Class>(); }, \
      &Class::Describe)
