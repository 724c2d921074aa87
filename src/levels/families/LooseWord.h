#pragma once

#include "engine/ui/LayoutGroup.h"
#include "mechanics/drag/DragItem.h"

namespace Tolvan {

// Makes one word of a laid-out sentence draggable. The sentence stops arranging itself once the word moves, or it would
// pull the word straight back.
inline DragItemToPosition& LoosenWord(Node& word) {
  auto& drag = word.Add<DragItemToPosition>();
  drag.onDragCB = {&drag, [sentence = Ref(word.Parent()->Require<LayoutGroup>())] { sentence->SetEnabled(false); }};
  return drag;
}

}  // namespace Tolvan
