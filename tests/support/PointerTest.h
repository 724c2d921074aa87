#pragma once

#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/WorldTest.h"

// A canvas with an event system, and a finger. Points are in canvas units.
class PointerTest : public WorldTest {
 protected:
  using Vec2 = Engine::Vec2;

  PointerTest() { canvas.Add<Engine::Canvas>().FitScreen(); }

  // A node that catches hits, on the canvas unless a parent is given.
  Engine::Node& Box(const std::string& name, Vec2 at, Vec2 size, Engine::Node* parent = nullptr) {
    Engine::Node& node = Engine::Node::Create(name, parent ? parent : &canvas);
    node.anchoredPosition = at;
    node.SetSize(size);
    node.Add<Engine::Image>();
    return node;
  }

  // Each takes one frame.
  void Press(Vec2 at, int finger = 0) {
    input.Press(finger, OnScreen(at));
    Step();
  }
  void MoveTo(Vec2 at, int finger = 0) {
    input.Move(finger, OnScreen(at));
    Step();
  }
  void Release(int finger = 0) {
    input.Release(finger);
    Step();
  }
  void Tap(Vec2 at) {
    input.Press(0, OnScreen(at));
    Release();
  }

  static Vec2 OnScreen(Vec2 at) { return at + Engine::kCanvasSize / 2.f; }

  Engine::Input& input = Engine::Service<Engine::Input>();
  Engine::Node& canvas = Engine::Node::Create("Canvas");
  Engine::EventSystem& eventSystem = canvas.Add<Engine::EventSystem>();
};
