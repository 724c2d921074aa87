#pragma once

#include "core/Prelude.h"
#include "core/timers/FrameClock.h"

namespace Tolvan {

// The base of the components that swing their node evenly from side to side while `isStart`.
class Pendulum : public Component {
 public:
  static void Describe(ClassInfo& info);

  // The world angles of the present swing, and its length in seconds.
  float m_Source = 0, m_Target, m_dur;
  bool isStart = false;
  // Without it, only the first swing is made.
  bool isLoop = true;

  void SetEuler(float degrees) { GetNode().SetWorldAngle(degrees); }

 protected:
  Pendulum(float degrees, float seconds) : m_Target(-degrees), m_dur(seconds), amplitude(degrees) {}

  const float amplitude;

 private:
  void OnFrame() override;

  FrameClock time;
  float dir = 1;
};

// Slow and wide.
class Test final : public Pendulum {
 public:
  Test() : Pendulum(30, 1) {}

  // Makes the swing start from the node's present angle.
  void Play();
};

// A quick shiver.
class ShakeMove final : public Pendulum {
 public:
  ShakeMove() : Pendulum(7, 0.1f) {}
};

}  // namespace Tolvan
