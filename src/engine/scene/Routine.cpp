/*
 * Advances a coroutine by finishing its inner routine before resuming it.
 */
#include "engine/scene/Routine.h"

namespace Engine {

float Routine::Advance() {
  promise_type& promise = handle_.promise();
  // Repeats when the resumed body has begun another inner routine, which then starts within this
  // same call.
  do {
    if (!promise.inner.IsDone()) {
      const float wait = promise.inner.Advance();
      if (!promise.inner.IsDone()) return wait;
    }
    handle_.resume();
    if (promise.error) std::rethrow_exception(promise.error);
  } while (!promise.inner.IsDone());
  return promise.wait;
}

}  // namespace Engine
