/*
 * Puts the node on the point last given to SetTar, every frame.
 */
#include "mechanics/pairs/Test1.h"

namespace Tolvan {

REGISTER_COMPONENT(Test1);

void Test1::SetTar(Vec2 pos) {
  isStart = true;
  tarPos = pos;
}

void Test1::OnFrame() {
  if (isStart) GetNode().SetPosition(tarPos);
}

}  // namespace Tolvan
