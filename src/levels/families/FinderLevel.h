#pragma once

#include <string_view>
#include <vector>

#include "levels/Level.h"

namespace Tolvan {

// A gadget is dragged over the scene, and its window shows what the eye cannot see.
class GadgetLevel : public BaseGameMode {
 protected:
  // Makes the finder draggable and has the window follow it, while the window's child "View" stays in line with the
  // scene. `onStep` runs after each drag step, with the finder back within reach.
  void Mount(Node& finder, Node& window, Callback<> onStep);
  // Wins, plays the root's animation "solved", calls OnCorrect, and shows the tick after that many seconds.
  void Solve(float seconds);
};

// Things lie hidden under "Obj_item", after the windows. One that stays wholly inside a window for a moment flies to
// the next slot under "Obj_pos". No move is wrong.
class FinderLevel : public GadgetLevel {
 protected:
  struct Finder {
    // Of the area, in the middle of the window, that a thing has to fit into.
    Vec2 size;
    std::string_view path = "Obj_finder", frame = "Obj_item/Obj_kuang";
  };

  FinderLevel(int findsToWin, std::vector<Finder> finders) : findsToWin(findsToWin), finders(std::move(finders)) {}

  // The thing has just set out for its slot.
  virtual void OnFound(Node& /*item*/) {}

 private:
  static constexpr float kDwell = 0.2f;

  void InitEvent() override;
  void OnUpdate() override;
  std::vector<Node*> HiddenItems() const;
  void FindItem(const Finder& finder);
  void Collect(Node& item);

  int findsToWin;
  std::vector<Finder> finders;
  // What lies inside the window, and for how long it has.
  Ref<Node> curObj;
  FrameClock time;
  int count = 0;
};

}  // namespace Tolvan
