#include "pack/Sox.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/base/Error.h"

namespace Pack {
namespace {

using Arguments = std::vector<std::string>;

// A nameless file for one of a child's streams: unlike a pipe it never fills up.
class Scratch {
 public:
  explicit Scratch(const Samples& samples = {}) {
    const bool written =
        file_ && (samples.empty() || std::fwrite(samples.data(), sizeof(float), samples.size(), file_.get()));
    if (!written || std::fflush(file_.get()) != 0) throw Engine::Error("cannot write a temporary file");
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

std::string Run(const Samples& samples, const char* outputType, const Arguments& effects) {
  const std::string rate = std::to_string(kSampleRate);
  Arguments words{"sox", "-R", "-V1",      "-t", "f32", "-r", rate, "-c", "1",
                  "-",   "-t", outputType, "-r", rate,  "-c", "1",  "-"};
  words.insert(words.end(), effects.begin(), effects.end());
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const Scratch input(samples), output, complaints;
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_adddup2(&streams, input.Descriptor(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&streams, output.Descriptor(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&streams, complaints.Descriptor(), STDERR_FILENO);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, "sox", &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (failure) throw Engine::Error("cannot run sox: {}", std::strerror(failure));

  if (int status = 0; waitpid(child, &status, 0) != child || status != 0) {
    const std::string complaint = complaints.Read();
    throw Engine::Error("{}", complaint.empty() ? "sox failed" : complaint.substr(0, complaint.find('\n')));
  }
  return output.Read();
}

}  // namespace

Samples Sox::Apply(const Samples& samples, const Arguments& effects) {
  const std::string bytes = Run(samples, "f32", effects);
  Samples result(bytes.size() / sizeof(float));
  if (!result.empty()) std::memcpy(result.data(), bytes.data(), result.size() * sizeof(float));
  return result;
}

std::string Sox::EncodeOgg(const Samples& samples) { return Run(samples, "ogg", {}); }

}  // namespace Pack
