#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// Sends a beat every few seconds, and reports a time-out when too many in a row go unanswered.
class SocketHearBeat : public Object {
 public:
  SocketHearBeat(Callback<> send, Callback<> timeOut, float interval = 5, int packetLoss = 2);
  ~SocketHearBeat() override { stop(); }

  // The first beat goes out at once.
  void start();
  // The server has answered a beat.
  void receive() { curMissCount = 0; }
  void stop();

 private:
  void send();
  void timeOut();

  Callback<> sendCallback, timeOutCallback;
  float interval;
  int maxPacketLoss;
  int curMissCount = 0;
};

}  // namespace Tolvan
