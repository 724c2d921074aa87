#pragma once

#include "levels/Level.h"

namespace Tolvan {

// Nothing that is thrown on the fire puts it out. It shrinks with each piece of fuel that is pulled away from it.
class StarveTheFireLevel : public BaseGameMode {
 protected:
  struct Rules {
    // Anchored positions at which a decoy has been dropped on the fire.
    Rect fireArea;
    float shrinkSeconds;
    // From the last pull until the fire is shown to be out.
    float dyingSeconds;
  };

  explicit StarveTheFireLevel(Rules rules) : rules(rules) {}

  void InitEvent() override;
  virtual void OnPulled(Node& /*fuel*/) {}
  virtual void OnPutOut() = 0;

 private:
  void WireDecoy(Node& decoy);
  void WireFuel(Node& fuel);
  void Pull(Node& fuel);
  Routine Success();

  Rules rules;
  std::vector<Ref<Node>> pulled;
};

}  // namespace Tolvan
