/*
 * Swings the node by mixing its world angle between two ends, which trade places after each swing
 * when looping. With an amplitude of 30 it goes from 0 to -30, then to 30 and back.
 */
#include "mechanics/movers/Pendulum.h"

namespace Tolvan {

REGISTER_COMPONENT(Test);
REGISTER_COMPONENT(ShakeMove);

void Pendulum::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("m_dur", &Pendulum::m_dur);
  info.Field("isStart", &Pendulum::isStart);
  info.Field("isLoop", &Pendulum::isLoop);
}

void Pendulum::OnFrame() {
  if (!isStart) return;
  time.Tick();
  if (!time.HasReached(m_dur)) return SetEuler(glm::mix(m_Source, m_Target, time.Seconds() / m_dur));
  // The clock is left past its end, so later frames stop here too.
  if (!isLoop) return;
  time.Reset();
  m_Target = amplitude * dir;
  m_Source = -m_Target;
  dir = -dir;
  SetEuler(m_Source);
}

// Sets the ends only; `isStart` and the clock stay as they are.
void Test::Play() {
  m_Source = GetNode().WorldAngle();
  m_Target = -amplitude;
}

}  // namespace Tolvan
