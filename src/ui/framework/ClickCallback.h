#pragma once

#include <functional>
#include <type_traits>

#include "core/Prelude.h"

namespace Tolvan {

// Anything but Empty makes a widget play its sound.
enum class ButtonSound { Empty, Open, Close };

// The one callback of a button or toggle: each wiring replaces the one before.
class ClickCallback {
 public:
  void SetClickCallback(Callback<> callback) {
    cb = std::move(callback);
    Rewire();
  }
  // A method of the owner, or a lambda.
  template <class Owner, class Function>
  void SetClickCallback(Owner* owner, Function function) {
    SetClickCallback({owner, std::move(function)});
  }
  // The same, called with `data`. A node or component is passed by reference, and held by a handle until then.
  template <class Owner, class Function, class Data>
  void SetClickCallback(Owner* owner, Function function, Data&& data) {
    SetClickCallback(owner, [owner, function, param = Kept(data)]() mutable {
      if constexpr (std::is_member_function_pointer_v<Function>)
        (owner->*function)(param);
      else
        function(param);
    });
  }

 protected:
  ~ClickCallback() = default;
  // Hooks the callback to the widget's event, once, behind the listeners that are there.
  virtual void Rewire() = 0;

  Callback<> cb;

 private:
  template <class Data>
  static auto Kept(Data& data) {
    if constexpr (std::is_base_of_v<Object, Data>)
      return Ref<Data>(data);
    else
      return data;
  }
};

}  // namespace Tolvan
