#pragma once

#include <random>
#include <string>
#include <vector>

// Every truncation of the text, then copies with a few bytes changed, dropped or added; the same on every run.
inline std::vector<std::string> DamagedCopies(const std::string& text, int mutations = 500) {
  std::vector<std::string> copies;
  for (size_t length = 0; length < text.size(); ++length) copies.push_back(text.substr(0, length));
  std::mt19937 random(1);
  // Syntax, which often leaves a text readable and so reaches further than noise does.
  const std::string syntax = "{}[]\",:-.e09\\";
  while (mutations-- > 0) {
    std::string& copy = copies.emplace_back(text);
    for (int edits = 1 + random() % 3; edits > 0; --edits) {
      const size_t at = random() % (copy.size() + 1), dropped = random() % 2, added = random() % 2;
      copy.replace(at, dropped, added, random() % 2 ? syntax[random() % syntax.size()] : static_cast<char>(random()));
    }
  }
  return copies;
}
