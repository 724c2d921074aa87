/*
 * Runs a child process with its three standard streams tied to temporary files. The input is
 * written in full before the child starts, and the output is read only after waitpid has seen it
 * end, so neither side can block the other.
 */
#include "pack/Program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/base/Error.h"

namespace Pack {
namespace {

// A nameless file for one of a child's streams: unlike a pipe it never fills up.
class Scratch {
 public:
  explicit Scratch(std::string_view bytes = {}) {
    // fwrite returns the number of whole blocks, which is 0 for an empty input too, hence the
    // separate test.
    const bool written = file_ && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file_.get()));
    if (!written || std::fflush(file_.get()) != 0) throw Engine::Error("cannot write a temporary file");
    // The child's descriptor shares this file's offset, so without the rewind it would start
    // reading at the end.
    std::rewind(file_.get());
  }

  int Descriptor() const { return fileno(file_.get()); }
  std::string Read() const {
    std::string bytes(static_cast<size_t>(lseek(Descriptor(), 0, SEEK_END)), '\0');
    if (pread(Descriptor(), bytes.data(), bytes.size(), 0) != std::ssize(bytes))
      throw Engine::Error("cannot read a temporary file");
    return bytes;
  }

 private:
  std::unique_ptr<FILE, int (*)(FILE*)> file_{std::tmpfile(), std::fclose};
};

}  // namespace

std::string RunProgram(std::vector<std::string> words, std::string_view input) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  // The argument list has to end with a null pointer.
  arguments.push_back(nullptr);

  const Scratch in(input), out, complaints;
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_adddup2(&streams, in.Descriptor(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&streams, out.Descriptor(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&streams, complaints.Descriptor(), STDERR_FILENO);
  pid_t child = 0;
  // This returns the error number itself, which is why strerror gets `failure` and not errno.
  const int failure = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (failure) throw Engine::Error("cannot run {}: {}", words[0], std::strerror(failure));

  // A status other than 0 covers both a failing exit code and death by a signal.
  if (int status = 0; waitpid(child, &status, 0) != child || status != 0) {
    const std::string complaint = complaints.Read();
    throw Engine::Error("{}", complaint.empty() ? words[0] + " failed" : complaint.substr(0, complaint.find('\n')));
  }
  return out.Read();
}

}  // namespace Pack
