#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// What the tick and the cross share: a clip that plays when they are shown, and a callback some time later.
class MarkItem : public Component {
 protected:
  // Shows the node and plays its clip from the start.
  void Appear();
  // Each call schedules one run, but all of them run the newest callback.
  void CallBackAfter(float seconds, Callback<> callback);

 private:
  void WaitForAni() { cb(); }

  Callback<> cb;
};

}  // namespace Tolvan
