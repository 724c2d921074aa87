/*
 * Pins down what callbacks and events do when objects die or the listener list changes during a
 * call.
 */
#include "engine/base/Callback.h"

#include <gtest/gtest.h>

#include "engine/base/Error.h"

namespace Engine {
namespace {

struct Counter : Object {
  void Add(int amount) { sum += amount; }
  void Tick() { ++sum; }
  int sum = 0;
};

TEST(Callback, IsSkippedOnceItsOwnerIsGone) {
  auto owner = std::make_unique<Counter>();
  const Ref<Counter> handle = owner.get();
  int calls = 0;
  // The lambda takes no argument although the callback passes an int. The owner decides whether it
  // runs: after the reset the second call is skipped and calls stays 1.
  const Callback<int> callback{owner.get(), [&] { ++calls; }};
  callback(1);
  owner.reset();
  callback(1);
  EXPECT_EQ(calls, 1);
  EXPECT_THROW(handle->Tick(), Error);
}

TEST(Callback, ComparesByObjectAndMethod) {
  Counter a, b;
  EXPECT_TRUE(Callback<int>(&a, &Counter::Add) == Callback<int>(&a, &Counter::Add));
  EXPECT_FALSE(Callback<int>(&a, &Counter::Add) == Callback<int>(&b, &Counter::Add));
  EXPECT_FALSE(Callback<int>(&a, &Counter::Add) == Callback<int>(&a, &Counter::Tick));
}

TEST(Event, MayBeChangedByItsOwnListeners) {
  Counter removed, added, kept;
  Event<int> event;
  // This listener runs first. It removes one that has not had its turn, which then hears nothing,
  // and adds one that has to wait for the next call. The later listener of the same object still
  // gets its 5.
  event.Add(&kept, [&] {
    event.Remove({&removed, &Counter::Add});
    event.Add(&added, &Counter::Add);
  });
  event.Add(&removed, &Counter::Add);
  event.Add(&kept, &Counter::Add);
  event(5);
  EXPECT_EQ(removed.sum, 0);
  EXPECT_EQ(added.sum, 0);
  EXPECT_EQ(kept.sum, 5);
}

}  // namespace
}  // namespace Engine
