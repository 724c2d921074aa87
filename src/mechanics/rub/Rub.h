#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/RawImage.h"

namespace Tolvan {

// Rubs a cover away, texel by texel, and hides it once enough is gone. It sits on the node that takes the finger: the
// cover itself, or an eraser that is dragged over it. The cover has one texel per unit and its pivot in the centre:
//   Cover: {size: [400, 300], RawImage: {texture: mist.svg}, Rub: {uiTex: ., rate: 60}}
class Rub final : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
 public:
  static void Describe(ClassInfo& info);

  // A curve from `mid` to `end` that bends toward `start`, as `segments` + 1 points.
  static std::vector<Vec2> Beizier(Vec2 start, Vec2 mid, Vec2 end, int segments);

  // From the first stamp inside the cover, and from the moment it is finished.
  bool isStartEraser = false;
  bool isEndEraser = false;
  Callback<> eraserStartEvent, eraserEndEvent;
  Ref<RawImage> uiTex;
  // The brush's radius in texels.
  int brushSize = 50;
  // The percentage to clear. It counts against the whole picture, so a cover must be well more opaque than this.
  int rate = 90;

  void SeteraserStartEvent(Callback<> callback) { eraserStartEvent = std::move(callback); }
  void SeteraserEndEvent(Callback<> callback) { eraserEndEvent = std::move(callback); }
  // One stamp of the brush.
  void CheckPoint(Vec2 screenPoint);

  void OnPointerDown(const PointerEvent& event) override { penultPos = event.position; }
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& /*event*/) override { lastPos.reset(); }

 private:
  void OnCreate() override;
  void ClearAround(Vec2 local);
  void getTransparentPercent();

  // The copy that is erased and shown.
  std::shared_ptr<Texture> MyTex;
  // The texels cleared so far.
  int colorA = 0;
  // The stroke's last sample, and the point before it that the next curve bends toward; both on the screen.
  std::optional<Vec2> lastPos;
  Vec2 penultPos{0};
};

}  // namespace Tolvan
