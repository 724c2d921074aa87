#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/base/Object.h"

namespace Engine {

// A member pointer of any type, kept only to be compared.
class MethodKey {
 public:
  MethodKey() = default;
  template <class Method>
  explicit MethodKey(Method method) {
    static_assert(sizeof method == sizeof bytes_);
    std::memcpy(bytes_.data(), &method, sizeof method);
  }
  bool operator==(const MethodKey&) const = default;

 private:
  std::array<char, 2 * sizeof(void*)> bytes_{};
};

// A method or lambda bound to an owner: `{this, &Level::OnDrop}` or `{this, [this] { ... }}`. It may ignore the
// arguments altogether. Calling one that is unset, or whose owner is gone, does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::derived_from<Object> Owner, class Function>
  Callback(Owner* owner, Function function) : owner_(owner) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      method_ = MethodKey(function);
      body_ = std::make_shared<Body>([owner, function]([[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<Function, Owner*, Args...>)
          (owner->*function)(std::forward<Args>(args)...);
        else
          (owner->*function)();
      });
    } else if constexpr (std::is_invocable_v<Function&, Args...>) {
      body_ = std::make_shared<Body>(std::move(function));
    } else {
      body_ = std::make_shared<Body>([function = std::move(function)](Args...) mutable { function(); });
    }
  }

  // Set, and its owner is alive.
  explicit operator bool() const { return body_ && owner_; }
  Object* Owner() const { return owner_.Get(); }
  const MethodKey& Method() const { return method_; }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto body = body_;  // The call may replace this very callback.
    (*body)(std::forward<Args>(args)...);
  }

  // The same method of the same object; a lambda equals only its copies.
  bool operator==(const Callback& other) const {
    return body_ == other.body_ || (method_ != MethodKey{} && method_ == other.method_ && owner_ == other.owner_);
  }

 private:
  using Body = std::function<void(Args...)>;
  Ref<Object> owner_;
  MethodKey method_;
  std::shared_ptr<Body> body_;
};

// A list of listeners, called in the order added. One added during a call waits for the next; one removed does not run.
template <class... Args>
class Event {
 public:
  void Add(Callback<Args...> listener) {
    std::erase_if(listeners_, [](const auto& entry) { return !*entry; });
    listeners_.push_back(std::make_shared<Callback<Args...>>(std::move(listener)));
  }
  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Add({owner, std::move(function)});
  }
  void Remove(const Callback<Args...>& listener) {
    for (auto& entry : listeners_)
      if (*entry == listener) *entry = nullptr;
  }
  void Clear() {
    for (auto& entry : listeners_) *entry = nullptr;
  }
  bool IsEmpty() const {
    return std::ranges::none_of(listeners_, [](const auto& entry) { return static_cast<bool>(*entry); });
  }

  void operator()(Args... args) const {
    for (const auto snapshot = listeners_; const auto& entry : snapshot) (*entry)(args...);
  }

 private:
  std::vector<std::shared_ptr<Callback<Args...>>> listeners_;
};

}  // namespace Engine
