#pragma once

#include "engine/ui/LayoutGroup.h"
#include "mechanics/drag/DragItem.h"

namespace Tolvan {

// Makes one word of a laid-out sentence draggable. Once the word moves it leaves the sentence for the sentence's
// parent, and the rest of the sentence closes up, so that no gap is left where the word was.
inline DragItemToPosition& LoosenWord(Node& word) {
  auto& drag = word.Add<DragItemToPosition>();
  drag.onDragCB = {&drag, [word = Ref(word), sentence = Ref(word.Parent()->Require<LayoutGroup>())] {
                     if (word->Parent() != &sentence->GetNode()) return;
                     word->SetParent(sentence->GetNode().Parent());
                     sentence->LayOutNow();
                   }};
  return drag;
}

}  // namespace Tolvan
