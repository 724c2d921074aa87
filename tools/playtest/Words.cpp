/*
 * Splits a script line into a queue of words once, in the constructor; the other methods only take
 * from its front. Take, Expect, TakeNumber and TakeClause throw when the line does not fit, while
 * the Accept methods leave the queue as it was.
 */
#include "playtest/Words.h"

#include <utility>

#include "engine/base/Error.h"
#include "engine/base/ParseNumber.h"

namespace Tolvan::Playtest {

using Engine::Error;

Words::Words(std::string_view line) {
  std::optional<std::string> word;
  const auto endWord = [&] {
    if (word) words_.push_back(*std::exchange(word, std::nullopt));
  };
  bool quoted = false, bracketed = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
      // Makes a pair of quotes with nothing between them an empty word instead of no word.
      word = word.value_or("");
    } else if (quoted || bracketed || (c != ' ' && c != ':' && (c != '#' || word))) {
      // Spaces and colons inside brackets stay in the word, so Bear+(0, 40) is one word. The first
      // closing bracket ends this, nested or not.
      bracketed = !quoted && (c == '(' || (bracketed && c != ')'));
      word = word.value_or("") + c;
    } else if (c == '#') {
      break;
    } else {
      endWord();
      if (c == ':') words_.push_back(":");
    }
  }
  endWord();
}

std::string Words::Take() {
  if (IsEmpty()) throw Error("the line ends too early");
  std::string word = std::move(words_.front());
  words_.pop_front();
  return word;
}

bool Words::Accept(std::string_view word) {
  if (IsEmpty() || words_.front() != word) return false;
  words_.pop_front();
  return true;
}

void Words::Expect(std::string_view word) {
  if (!Accept(word)) throw Error("expected \"{}\"", word);
}

std::optional<float> Words::AcceptNumber() {
  if (IsEmpty()) return std::nullopt;
  // A word that is no number stays in front, so the caller can read it another way.
  const auto number = Engine::ParseNumber<float>(words_.front());
  if (number) words_.pop_front();
  return number;
}

float Words::TakeNumber() {
  const auto number = AcceptNumber();
  if (!number) throw Error("expected a number");
  return *number;
}

Words Words::TakeClause() {
  Words clause("");
  while (!Accept(":")) clause.words_.push_back(Take());
  return clause;
}

Words Words::TakeUpTo(std::string_view word) {
  // The word itself stays in the queue, unlike the colon in TakeClause.
  Words taken("");
  while (!IsEmpty() && words_.front() != word) taken.words_.push_back(Take());
  return taken;
}

}  // namespace Tolvan::Playtest
