/*
 * Remembers the variable's former value, if it had one, and on destruction puts it back or unsets
 * the variable.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable for as long as it lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    setenv(name, value.c_str(), true);
  }
  ~ScopedVariable() { before_ ? setenv(name_, before_->c_str(), true) : unsetenv(name_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Not a copy: the name must outlive this object, as a literal does.
  const char* name_;
  std::optional<std::string> before_;
};
