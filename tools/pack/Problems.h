#pragma once

#include <fmt/format.h>

#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Pack {

// Where something is written. The file is a path below the content folder, and its text belongs to the Content.
struct Source {
  std::string_view file;
  int line = 1;

  std::string Text() const { return fmt::format("content/{}:{}", file, line); }
};

// A mistake in the content.
class Problem : public std::runtime_error {
 public:
  template <class... Args>
  Problem(Source where, fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)), source(where) {}
  Source source;
};

// All that a run has refused. Safe to use from any thread.
class Problems {
 public:
  void Add(const Problem& problem);
  // Notes the problem that the step throws, and tells whether it went through.
  template <class Step>
  bool Attempt(Step&& step) {
    try {
      step();
      return true;
    } catch (const Problem& problem) {
      Add(problem);
      return false;
    }
  }
  // "file:line: what", in that order, and each once however many templates share the mistake.
  std::vector<std::string> Lines() const;

 private:
  std::mutex mutex_;
  std::set<std::tuple<std::string, int, std::string>> found_;
};

}  // namespace Pack
