#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// Once started, flies its node into the target, spinning and shrinking, and hides it there.
class ItemMoveToTarget final : public Component {
 public:
  static void Describe(ClassInfo& info);

  Ref<Node> target;
  bool isStart = false;

  void SetTarget(Ref<Node> transform) { target = std::move(transform); }
  void SetStart(bool value) { isStart = value; }

 private:
  void OnFrame() override;
};

}  // namespace Tolvan
