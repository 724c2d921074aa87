#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// The loose end of a connector: while `isStart`, it keeps its node on a world point.
class Test1 final : public Component {
 public:
  Vec2 tarPos{0};
  bool isStart = false;

  void SetTar(Vec2 pos);

 private:
  void OnFrame() override;
};

}  // namespace Tolvan
