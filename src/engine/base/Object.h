#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Engine {

// Anything that handles can point at and callbacks can be bound to.
class Object {
 public:
  Object();
  virtual ~Object() { MarkGone(); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Distinct for every object of the run.
  int Id() const { return id_; }
  bool IsAlive() const { return *alive_; }

 protected:
  // From now on handles read as empty, even though the memory is freed later.
  void MarkGone() { *alive_ = false; }

 private:
  template <class T>
  friend class Ref;
  int id_;
  std::shared_ptr<bool> alive_;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& type, bool wasSet);

// A checked weak handle: what every field, and every lambda that outlives its call, holds in place of a pointer.
// Using an empty one throws an Error.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), alive_(object ? static_cast<const Object*>(object)->alive_ : nullptr) {}
  Ref(T& object) : Ref(&object) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  // Null when unset or gone.
  T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const {
    if (!Get()) ThrowEmptyHandle(typeid(T*), object_ != nullptr);
    return *object_;
  }
  T* operator->() const { return &**this; }
  operator T&() const { return **this; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !Get(); }

 private:
  T* object_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace Engine
