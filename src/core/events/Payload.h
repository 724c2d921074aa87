#pragma once

#include <any>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace Tolvan {

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

// The argument of a message, a timer or a page request: nothing, a copy of a value (a number, an enum, a text, a small
// struct, a shared asset), or an Object. An Object is held weakly and reads as null once it is gone.
class Payload {
 public:
  Payload() = default;
  template <class T, class Plain = std::remove_cvref_t<T>, class = std::enable_if_t<!std::is_same_v<Plain, Payload>>>
  Payload(T&& value) {
    if constexpr (std::is_null_pointer_v<Plain>)
      object_ = nullptr;
    else if constexpr (std::is_convertible_v<T, std::string_view>)
      value_ = std::string(std::string_view(value));
    else if constexpr (kIsRef<Plain>)
      object_ = value.Get();
    else if constexpr (std::is_pointer_v<Plain>)
      object_ = static_cast<Object*>(value);
    else if constexpr (std::derived_from<Plain, Object>)
      object_ = static_cast<Object*>(&value);
    else
      value_ = std::forward<T>(value);
  }

  bool IsNull() const { return !object_ && !value_.has_value(); }

  // Null when it holds something else. A value must be asked for by its exact type, a text as std::string.
  template <class T>
  auto* As() const {
    if constexpr (std::derived_from<T, Object>)
      return dynamic_cast<T*>(object_.Get());
    else
      return std::any_cast<T>(&value_);
  }
  template <class T>
  T ValueOr(T fallback) const {
    const T* value = As<T>();
    return value ? *value : fallback;
  }

 private:
  Ref<Object> object_;
  std::any value_;
};

}  // namespace Tolvan
