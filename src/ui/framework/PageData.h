#pragma once

#include <memory>
#include <typeinfo>

#include "core/Prelude.h"

namespace Tolvan {

// What an open request hands to its page: one object of any type, or nothing. Copies share the object.
class PageData {
 public:
  PageData() = default;
  PageData(std::nullptr_t) {}
  template <class T>
  PageData(std::shared_ptr<T> object) : object_(std::move(object)), type_(&typeid(T)) {}
  // For an object that lasts the whole run, such as a level.
  template <class T>
  PageData(T* object) : PageData(std::shared_ptr<T>(std::shared_ptr<T>(), object)) {}
  template <class T>
  static PageData Of(T value) {
    return std::make_shared<T>(std::move(value));
  }

  // Null unless it holds exactly a T.
  template <class T>
  T* As() const {
    return object_ && *type_ == typeid(T) ? static_cast<T*>(object_.get()) : nullptr;
  }
  explicit operator bool() const { return object_ != nullptr; }
  // The very same object, or both empty.
  bool operator==(const PageData& other) const { return object_ == other.object_; }

 private:
  std::shared_ptr<void> object_;
  const std::type_info* type_ = nullptr;
};

}  // namespace Tolvan
