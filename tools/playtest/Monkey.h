#pragma once

#include <random>
#include <string>

#include "playtest/Session.h"

namespace Tolvan::Playtest {

// Thinks up random moves for what is on screen, as lines of a script. Its dice are its own, not the game's.
class Monkey {
 public:
  explicit Monkey(uint64_t seed) : dice_(seed) {}

  // Aimed at what lies below `scope`, or anywhere when that is null.
  std::string Gesture(const Node* scope);
  std::string TapOnAButton(const Node& scope);
  std::string ChangeOfAds();
  bool Chance(float share) { return Between(0, 1) < share; }

 private:
  // Where a finger starts: mostly on something that answers it, and never on something outside the scope that does.
  std::string Start(const Node* scope, float strayShare = 0.15f);
  // Where a finger goes: often onto some other thing.
  std::string Stop(const Node* scope);
  std::string Route(const Node* scope);
  Vec2 PointIn(const Rect& area);
  float Between(float min, float max) { return std::uniform_real_distribution(min, max)(dice_); }
  template <class List>
  auto OneOf(const List& list) {
    return list[dice_() % std::size(list)];
  }

  std::mt19937_64 dice_;
};

// As a script writes it.
std::string PlaceOf(Vec2 screenPoint);

}  // namespace Tolvan::Playtest
