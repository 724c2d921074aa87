#pragma once

#include <vector>

#include "mechanics/drag/DragItem.h"

namespace Tolvan {

// Slides its node along up to seven points, whichever way the finger pushes, and turns it as it goes. Only the release
// is reported.
class DragAtPath final : public StayingDragItem {
 public:
  static void Describe(ClassInfo& info);

  bool isStartDragWithPath = true;
  // To be filled, like `MaxRotate`, before the first frame.
  std::vector<Ref<Node>> DragPath;
  // The node is between this point and the next.
  int index = 0;
  // The angle at each point.
  std::vector<float> rotate;
  // Degrees gained over the whole path.
  float MaxRotate = 60;

  void SetRocate(float rocate) { MaxRotate = rocate; }
  void CacleRotate();
  // The angle that belongs to the node's place on its segment.
  float CacleNextRotate() const;
  void ExecuteDragWithPath();

  void OnDrag(const PointerEvent& event) override;

 private:
  void OnFirstFrame() override { CacleRotate(); }
  void Pressed(const PointerEvent& event) override { mousePos = event.position; }
  bool IsOnSegment() const;

  // The finger at the last step that counted, and now.
  Vec2 mousePos{0}, nextMousePos{0};
};

}  // namespace Tolvan
