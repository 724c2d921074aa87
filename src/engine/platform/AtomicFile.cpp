/*
 * Replaces files whole and clears up after writes that were cut short. ReplaceFile writes a hidden
 * temporary in the target's folder, syncs it, renames it over the target and then syncs the
 * folder; a failure up to the rename leaves the old file as it was. RemoveLeftTemporaries knows
 * such files by the same name pattern, so the two must change together.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace Engine {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  Descriptor(const std::filesystem::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  ~Descriptor() {
    if (number >= 0) close(number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  const int number;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.number, bytes.data(), bytes.size());
    // An interrupted write is tried again, and one that took only part of the bytes goes on with
    // the rest.
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(file.number) == 0 ? std::error_code() : LastError();
}

std::string TemporaryPrefix(const std::filesystem::path& path) { return "." + path.filename().string() + "."; }

}  // namespace

std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  const auto folderPath = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code error;
  std::filesystem::create_directories(folderPath, error);
  if (error) return error;

  // A name that nothing else has, so that no stray file or directory can stand in the way of saving.
  std::string temporary = (folderPath / (TemporaryPrefix(path) + "XXXXXX" + std::string(kTemporarySuffix))).string();
  // Fills in the six X's in place, so from here on `temporary` holds the real name; the suffix
  // length tells where they end.
  const Descriptor file(mkostemps(temporary.data(), static_cast<int>(kTemporarySuffix.size()), O_CLOEXEC));
  if (file.number < 0) return LastError();
  // mkostemps creates the file for its owner alone.
  fchmod(file.number, 0644);
  error = WriteAndSync(file, bytes);
  // Only after the sync, or a crash could leave the new name on bytes that never reached the disk.
  if (!error) std::filesystem::rename(temporary, path, error);
  if (error) {
    unlink(temporary.c_str());
    return error;
  }
  // Makes the new name durable, on the file systems that need and allow it.
  if (const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY); folder.number >= 0) fsync(folder.number);
  return error;
}

void RemoveLeftTemporaries(const std::filesystem::path& folder, const std::function<bool(std::string_view)>& isOurs) {
  // "." + name + "." + six random characters + the suffix.
  constexpr size_t kAdded = 1 + 1 + 6 + kTemporarySuffix.size();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= kAdded || !name.starts_with('.') || !name.ends_with(kTemporarySuffix)) continue;
    // For ".save.Ab12Cd.tmp", 16 characters less the 12 added leave "save", and the dot after it
    // is at index 5.
    const std::string_view target = std::string_view(name).substr(1, name.size() - kAdded);
    if (name[target.size() + 1] == '.' && isOurs(target) && entry.is_regular_file(error))
      std::filesystem::remove(entry.path(), error);
  }
}

}  // namespace Engine
