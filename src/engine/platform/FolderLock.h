#pragma once

#include <filesystem>

namespace Engine {

// Keeps every other holder off a folder for as long as it lives, other copies of the game included. The lock goes
// with the process, however that ends.
class FolderLock {
 public:
  enum class Outcome { Held, HeldElsewhere, Failed };

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Makes the folder if need be. Holding it already is no harm.
  Outcome Take(const std::filesystem::path& folder);
  bool IsHeld() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};

}  // namespace Engine
