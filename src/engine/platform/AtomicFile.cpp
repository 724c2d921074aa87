#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace Engine {
namespace {

class Descriptor {
 public:
  Descriptor(const std::filesystem::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  ~Descriptor() {
    if (number >= 0) close(number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  const int number;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (file.number < 0) return LastError();
  while (!bytes.empty()) {
    const ssize_t written = write(file.number, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(file.number) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  const auto folderPath = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code error;
  std::filesystem::create_directories(folderPath, error);
  if (error) return error;

  // Two running games would otherwise write into the same temporary file. The lock ends with the descriptor.
  const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
  if (folder.number < 0) return LastError();
  if (flock(folder.number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return LastError();

  const std::filesystem::path temporary = path.string() + ".tmp";
  error = WriteAndSync(temporary, bytes);
  if (!error) std::filesystem::rename(temporary, path, error);
  if (error)
    unlink(temporary.c_str());
  else
    fsync(folder.number);  // Makes the new name durable, on the file systems that need and allow it.
  return error;
}

}  // namespace Engine
