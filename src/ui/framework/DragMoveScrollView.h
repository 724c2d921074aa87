#pragma once

#include "core/Prelude.h"
#include "engine/ui/ScrollView.h"

namespace Tolvan {

// A scroll view whose content two fingers can zoom.
class DragMoveScrollView final : public ScrollView {
 public:
  static void Describe(ClassInfo& info);

  float minScale = 1;
  float m_maxScale = 2;
  // Zooming needs both this and CanMoveScrollView.
  bool isSceneTemplateControl = true;

  bool CanMoveScrollView() const { return isCanScrollView; }
  void SetCanMoveScrollView(bool can) { isCanScrollView = can; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event, float notches) override;

 private:
  void OnFrame() override;
  bool Zooms() const { return content && isCanScrollView && isSceneTemplateControl; }

  bool isCanScrollView = true;
  int touchNum = 0;
  // How far apart the two fingers were in the frame before.
  std::optional<float> oldDistance;
};

}  // namespace Tolvan
