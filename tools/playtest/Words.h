#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace Tolvan::Playtest {

// One line of a script, read word by word. Quotes keep spaces, a colon is a word, and " # " starts a comment.
class Words {
 public:
  explicit Words(std::string_view line);

  bool IsEmpty() const { return words_.empty(); }
  std::string Take();
  // Takes the next word if it is this one.
  bool Accept(std::string_view word);
  void Expect(std::string_view word);
  float TakeNumber();
  std::optional<float> AcceptNumber();
  // Takes everything before the next colon, and the colon.
  Words TakeClause();
  // Takes everything before that word, or all that is left.
  Words TakeUpTo(std::string_view word);

 private:
  std::deque<std::string> words_;
};

}  // namespace Tolvan::Playtest
