#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

// What a routine can `co_await`, besides another routine: game time, or the next frame.
struct Seconds {
  explicit Seconds(float seconds) : value(seconds) {}
  float value;
};
inline Seconds NextFrame() { return Seconds(0); }

// The return type of a coroutine that Component::RunRoutine runs. Its parameters outlive the call, so they are values
// and Refs, never references.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Runs up to the next wait and returns its length in seconds; rethrows what the routine throws.
  float Advance();
  bool IsDone() const { return !handle_ || handle_.done(); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  std::coroutine_handle<promise_type> handle_;
};

struct Routine::promise_type {
  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  std::suspend_always await_transform(Seconds seconds) {
    wait = seconds.value;
    return {};
  }
  std::suspend_always await_transform(Routine&& routine) {
    inner = std::move(routine);
    return {};
  }

  float wait = 0;
  Routine inner{nullptr};
  std::exception_ptr error;
};

}  // namespace Engine
