#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/RawImage.h"

namespace Tolvan {

// Rubs a cover away with a soft round brush and hides it once enough of what it hides is in view. It sits on the node
// that takes the finger: the cover itself, or an eraser that is dragged over it. The cover has one texel per unit and
// its pivot in the centre; `subject` is what the cover hides, and the share is judged over the part of the cover that
// lies on it (over the whole cover without one):
//   Cover: {size: [400, 300], RawImage: {texture: mist.svg}, Rub: {uiTex: ., subject: Frog, rate: 60}}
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
  // Its pictures, or its own rectangle when it has none, mark the texels of the cover that count.
  Ref<Node> subject;
  // The brush's radius in texels.
  int brushSize = 50;
  // The percentage to clear of the part of the cover that hides the subject.
  int rate = 90;

  void SeteraserStartEvent(Callback<> callback) { eraserStartEvent = std::move(callback); }
  void SeteraserEndEvent(Callback<> callback) { eraserEndEvent = std::move(callback); }
  // One stamp of the brush.
  void CheckPoint(Vec2 screenPoint);
  // The share of the judged texels cleared so far, in percent.
  float ClearedPercent() const;

  void OnPointerDown(const PointerEvent& event) override { penultPos = event.position; }
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& /*event*/) override { lastPos.reset(); }

 private:
  void OnCreate() override;
  std::optional<Vec2> ToCover(Vec2 screenPoint) const;
  void StampAt(Vec2 local);
  void ClearAround(Vec2 local);
  // Marks the texels that hide the subject, once the scene is laid out.
  void JudgeSubject();
  // The texels of the cover over `rect` of `part`, or over what `shape`, stretched over the same, draws there.
  void MarkUnder(const Node& part, const Rect& rect, const Bitmap* shape);
  void getTransparentPercent();

  // The copy that is erased and shown.
  std::shared_ptr<Texture> MyTex;
  // One byte a texel, bottom row first: 1 while it counts and is not yet clear.
  std::vector<uint8_t> judged;
  int judgedTexels = 0;
  // The judged texels cleared so far.
  int colorA = 0;
  // The stroke's last sample, and the point before it that the next curve bends toward; both on the screen.
  std::optional<Vec2> lastPos;
  Vec2 penultPos{0};
};

}  // namespace Tolvan
