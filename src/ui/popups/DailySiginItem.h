#pragma once

#include "core/Prelude.h"

namespace Tolvan {

struct DailySiginData {
  int day = 1;
};

// One day of the sign-in calendar. Today's can be tapped to collect it.
class DailySiginItem final : public Component {
 public:
  void InitView(DailySiginData data);
  void RefreshView();
  // 0, and logged, when the table has no row for the day.
  int Reward() const;

  // The coins jump up.
  void PlayCoinAni1();
  // They fly to a place in the world.
  void PlayCoinAni2(Vec2 target);

 private:
  DailySiginData siginData;
};

}  // namespace Tolvan
