#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/physics/Collider.h"
#include "levels/Level.h"

namespace Tolvan {

// A picture that one stroke completes. The stroke must touch every child of "Obj_collider" and none of "Obj_wall";
// any other is wiped away, and is no wrong move. The board, the line and the pen are in
// content/levels/families/draw-line/.
class DrawLineLevel : public BaseGameMode {
 protected:
  // An override calls this first.
  void InitEvent() override;
  virtual void OnStrokePassed() = 0;

  // Blinks "Obj_tipline" until the level is won.
  void BlinkTipLine();
  // Wins, puts the line, the pen and the hint away, and shows the tick after that many seconds.
  void FinishDrawing(float tickDelay);
  // Makes the board ready for the next stroke.
  void ClearLine();

  // How long a stroke that missed a checkpoint stays on the board.
  float missPause = 0.3f;

 private:
  void MovePen(const PointerEvent& event);
  void EnterTrigger(Collider& other);
  void EndDrag(const PointerEvent& event);
  void SetLineTrueFalse();
  void ShowLine() { Obj_tipline->SetActive(true); }

  Ref<Node> line, Obj_pen, Obj_collider, Obj_wall, Obj_tipline;
  // What the present stroke has touched.
  int count = 0;
  bool isPassWall = false;
};

}  // namespace Tolvan
