/*
 * Gathers problems in a set ordered by file, line number and message, which drops repeats, and
 * lists them as text.
 */
#include "pack/Problems.h"

namespace Pack {

void Problems::Add(const Problem& problem) {
  const std::scoped_lock lock(mutex_);
  found_.emplace(problem.source.file, problem.source.line, problem.what());
}

std::vector<std::string> Problems::Lines() const {
  std::vector<std::string> lines;
  for (const auto& [file, line, what] : found_) lines.push_back(Source{file, line}.Text() + ": " + what);
  return lines;
}

}  // namespace Pack
