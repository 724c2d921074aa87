/*
 * Counts the beats sent since the last receive(), and reports a time-out in place of the beat that
 * would exceed maxPacketLoss.
 */
#include "bridge/net/SocketHearBeat.h"

#include "core/timers/TimerManager.h"

namespace Tolvan {

SocketHearBeat::SocketHearBeat(Callback<> send, Callback<> timeOut, float interval, int packetLoss)
    : sendCallback(std::move(send)),
      timeOutCallback(std::move(timeOut)),
      interval(interval),
      maxPacketLoss(packetLoss) {}

void SocketHearBeat::start() {
  curMissCount = 0;
  TimerManager::instance().Register(interval, Id(), {this, &SocketHearBeat::send}, true);
  send();
}

void SocketHearBeat::stop() {
  curMissCount = 0;
  if (auto* timers = TimerManager::Existing()) timers->UnRegister(Id());
}

void SocketHearBeat::send() {
  // With a limit of 2, the first two unanswered calls send, at counts 1 and 2, and the third
  // reaches 3 > 2 and times out.
  if (++curMissCount > maxPacketLoss)
    timeOut();
  else
    sendCallback();
}

void SocketHearBeat::timeOut() {
  // Stopping first lets the callback call start() again without losing the new timer.
  stop();
  Log::Error("心跳超时");
  timeOutCallback();
}

}  // namespace Tolvan
