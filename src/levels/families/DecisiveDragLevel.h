#pragma once

#include <optional>

#include "levels/Level.h"

namespace Tolvan {

// One drag of one node decides the level. Every button under the decoy root is a wrong move: tapped, or, when the
// level gives a box, dragged and let go inside it (bounds included). A drag that does not pass changes nothing.
class DecisiveDragLevel : public BaseGameMode {
 protected:
  struct Box {
    float minX, maxX, minY, maxY;
  };

  DecisiveDragLevel(std::string_view decoyRoot, std::optional<Box> decoyBox)
      : decoyRoot(decoyRoot), decoyBox(decoyBox) {}

  void InitEvent() override;
  // Adds the deciding drag to the level's node.
  virtual void WireDecider() = 0;
  // The level's steps once the drag has passed; they include Win.
  virtual void Decide() = 0;

  // The drag passes with a brisk swipe beyond `distance`: right, or up.
  void DecideBySwipeRight(Node& node, float distance);
  void DecideBySwipeUp(Node& node, float distance);
  // The node stays where it is let go, and the drag passes where `passes` says.
  void DecideByDrop(Node& node, std::function<bool(const Node&)> passes);

  std::vector<Ref<AButton>> items;

 private:
  void Pass();

  std::string_view decoyRoot;
  std::optional<Box> decoyBox;
};

}  // namespace Tolvan
