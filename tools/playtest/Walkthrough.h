#pragma once

#include <string>
#include <vector>

#include "playtest/Session.h"

namespace Tolvan::Playtest {

// A level's moves, from tests/walkthroughs/<id>.
class Walkthrough {
 public:
  // Throws an Error if there is none.
  explicit Walkthrough(int id);
  // Those of the level table, in playing order, then the other levels that have one.
  static std::vector<int> AllIds();

  // In the level as it stands open. A level of the table must be won, exactly once, and no cross may go unexpected.
  void PlayIn(Session& session) const;
  // In a game of its own, and again in each other language if its first line is "# in every language".
  void Prove(SessionOptions options) const;

 private:
  int id_;
  std::string text_;
};

}  // namespace Tolvan::Playtest
