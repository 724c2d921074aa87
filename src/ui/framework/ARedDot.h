#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// A badge: its node shows exactly while its dot does.
class ARedDot final : public Component {
 public:
  static void Describe(ClassInfo& info);

  int RedDotId() const { return DotId; }
  void SetRedDotId(int value);
  void RefreshActive();

 private:
  void OnFirstFrame() override { SetRedDotId(DotId); }
  void OnDestroy() override;

  int DotId = 0;
};

}  // namespace Tolvan
