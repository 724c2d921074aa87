#pragma once

#include <initializer_list>
#include <string_view>

#include "levels/Level.h"
#include "mechanics/drag/DragItem.h"
#include "mechanics/rub/Rub.h"

namespace Tolvan {

// A level that is won by rubbing a cover away, and in which no move is wrong. A ClipAnimation on the root, if there is
// one, is how the scene takes the discovery.
class RubbingLevel : public BaseGameMode {
 protected:
  struct Rubbing {
    int brushSize;
    // The percentage of the cover to clear.
    int rate;
    // Seconds from the discovery to the tick.
    float successDelay = 1.5f;
  };

  // The player drags the tool "Obj_rubber" over the cover; it goes when the cover does. It lies still like any other
  // thing in the picture, and glows and wiggles only once the player has asked for the tip or the answer.
  DragItem& RubWithEraser(Rubbing rubbing);
  // The finger itself rubs that node.
  void RubWithFinger(std::string_view path, Rubbing rubbing);

  // The first touch of the cover, and the moment it is gone.
  virtual void OnRubStart() {}
  virtual void OnRubEnd() {}

  // Loops the "animation" of each of these skeletons.
  void Idle(std::initializer_list<std::string_view> paths);

 private:
  void Discover(float successDelay);
  void OnShowAnswer() override { PointOutTool(); }
  void PointOutTool();

  Ref<Node> Obj_rubber;
};

}  // namespace Tolvan
