#pragma once

#include "engine/base/Space.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/WorldTest.h"

// One touchable square in the middle of a canvas, and fingers to try it with. Points are canvas units, and each move
// takes a frame.
class MechanicTest : public WorldTest {
 protected:
  MechanicTest() {
    canvas.Add<Engine::Canvas>().FitScreen();
    thing.SetSize(Engine::Vec2{100});
    thing.Add<Engine::Image>();
  }

  void Press(Engine::Vec2 point = {0, 0}, int finger = 0) {
    input.Press(finger, point + Engine::kCanvasSize / 2.f);
    Step();
  }
  void MoveTo(Engine::Vec2 point, int finger = 0) {
    input.Move(finger, point + Engine::kCanvasSize / 2.f);
    Step();
  }
  void Release(int finger = 0) {
    input.Release(finger);
    Step();
  }
  Engine::Callback<> Count(int& calls) {
    return {this, [&calls] { ++calls; }};
  }

  Engine::Input& input = Engine::Service<Engine::Input>();
  Engine::EventSystem& events = Engine::Node::Create("Events").Add<Engine::EventSystem>();
  Engine::Node& canvas = Engine::Node::Create("Canvas");
  Engine::Node& thing = Engine::Node::Create("Thing", &canvas);
};
