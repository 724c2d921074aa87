/*
 * Adapts handlers of differing signatures to the one form the bus stores, a callback taking a
 * Payload. Bind wraps a method or lambda, Call separates handlers without a parameter from those
 * with one, and CallWith picks the conversion from the parameter's type at compile time.
 */
#pragma once

#include <functional>
#include <optional>

#include "core/events/Payload.h"

// Calls a handler with a payload in whatever form the handler's parameter asks for.
namespace Tolvan::PayloadHandler {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class Parameter, class Handler>
void CallWith(const Payload& payload, Handler&& handler) {
  using Plain = std::remove_cvref_t<Parameter>;
  if constexpr (std::same_as<Plain, Payload>) {
    handler(payload);
  } else if constexpr (std::is_pointer_v<Plain>) {
    // Pointer handlers run in every case, so they must test for null.
    handler(payload.As<std::remove_cv_t<std::remove_pointer_t<Plain>>>());
  } else if constexpr (kIsOptional<Plain>) {
    // The type must match exactly: a message carrying an int gives an empty std::optional<bool>.
    const auto* value = payload.As<typename Plain::value_type>();
    handler(value ? Plain(*value) : Plain());
  } else {
    using Stored = std::conditional_t<std::same_as<Plain, std::string_view>, std::string, Plain>;
    // A value handler is skipped with a log entry when the type differs or the message is empty.
    // An Object handler is skipped silently if the payload is null, which includes an object that
    // has since been destroyed.
    if (auto* value = payload.As<Stored>())
      handler(*value);
    else if (!std::derived_from<Plain, Object> || !payload.IsNull())
      Log::Error("a handler was skipped: its message carries no {}", NameOf(typeid(Plain)));
  }
}

// The second argument only tells the handler's signature.
template <class Handler, class Result, class... Parameter>
void Call(const Payload& payload, Handler&& handler, const std::function<Result(Parameter...)>*) {
  // The signature pointer is null and must not be dereferenced; only its type counts.
  if constexpr (sizeof...(Parameter) == 0)
    handler();
  else
    CallWith<Parameter...>(payload, handler);
}

template <class Owner, class Class, class Result, class... Parameter>
Callback<const Payload&> Bind(Owner* owner, Result (Class::*method)(Parameter...)) {
  return {owner, [owner, method](const Payload& payload) {
            const auto handler = [&](auto&&... value) { (owner->*method)(value...); };
            Call(payload, handler, static_cast<std::function<Result(Parameter...)>*>(nullptr));
          }};
}

template <class Owner, class Lambda>
requires std::is_class_v<Lambda> Callback<const Payload&> Bind(Owner* owner, Lambda lambda) {
  using Signature = decltype(std::function(lambda));
  // Deducing the signature through std::function needs a single, non-template call operator, so a
  // lambda with an `auto` parameter does not compile.
  return {owner, [lambda](const Payload& payload) mutable { Call(payload, lambda, static_cast<Signature*>(nullptr)); }};
}

}  // namespace Tolvan::PayloadHandler
