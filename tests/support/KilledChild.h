#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <stdexcept>

// How a child that saved until it was killed ended.
struct KilledChild {
  // The last count that it reported as saved; 0 if none.
  int saved = 0;
  // False if it ended by itself, which means it could not save.
  bool killed = false;
};

// Forks a child that runs `save`, which saves ever higher counts and writes each to the pipe it is given once it is
// saved, and never returns. Kills the child `delay` microseconds later, after hearing of its first save when asked to.
inline KilledChild SaveAndKill(const std::function<void(int pipe)>& save, bool afterFirstSave, useconds_t delay) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    close(ends[0]);
    save(ends[1]);
    _exit(1);
  }
  close(ends[1]);
  KilledChild result;
  int heard = 0;
  if (afterFirstSave && read(ends[0], &heard, sizeof heard) == sizeof heard) result.saved = heard;
  usleep(delay);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  while (read(ends[0], &heard, sizeof heard) == sizeof heard) result.saved = heard;
  close(ends[0]);
  result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return result;
}
