#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

// A fresh world for each test. An error in the log that the test does not take fails it.
class WorldTest : public testing::Test, public Engine::Object {
 protected:
  ~WorldTest() override {
    world.reset();
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
  }

  void Step(int frames = 1) {
    while (frames-- > 0) world->Step();
  }
  void Wait(float seconds) { Step(static_cast<int>(std::round(seconds / Engine::kFrameTime))); }
  // From a packed template's text.
  static Engine::Node& Build(const std::string& json, Engine::Node* parent = nullptr) {
    return std::make_shared<Engine::Template>(json)->Instantiate(parent);
  }

  Engine::Log::ErrorCapture errors;
  std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
};

MATCHER_P2(IsAt, x, y, "") { return std::abs(arg.x - x) < 1e-2f && std::abs(arg.y - y) < 1e-2f; }
