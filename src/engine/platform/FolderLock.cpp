/*
 * Holds a folder by an flock on its open descriptor, so closing that descriptor is what lets go of
 * it.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace Engine {

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

FolderLock::Outcome FolderLock::Take(const std::filesystem::path& folder) {
  if (IsHeld()) return Outcome::Held;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (error || descriptor < 0) return Outcome::Failed;
  // LOCK_NB refuses at once with EWOULDBLOCK instead of waiting for the holder.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // Read before close, which may change errno.
    const bool elsewhere = errno == EWOULDBLOCK;
    close(descriptor);
    return elsewhere ? Outcome::HeldElsewhere : Outcome::Failed;
  }
  descriptor_ = descriptor;
  return Outcome::Held;
}

}  // namespace Engine
