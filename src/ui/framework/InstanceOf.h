#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// Where a component that exists once per run is found: it stores itself here on creation.
template <class T>
Ref<T>& InstanceOf() {
  struct Slot {
    Ref<T> instance;
  };
  return Service<Slot>().instance;
}

}  // namespace Tolvan
