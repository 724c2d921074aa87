/*
 * Reads the locale, processor and memory of the machine, and passes addresses to the desktop's
 * opener. The constructor settles the language once, from the environment; the hardware queries
 * keep nothing between calls.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "engine/base/Log.h"

namespace Engine {
namespace {

std::string_view SystemLocale() {
  // In the order of precedence that POSIX gives them. A variable that is set but empty counts as
  // unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return value;
  return {};
}

}  // namespace

Device::Device() : language(LanguageOf(SystemLocale())), appVersion(QARINDEL_VERSION) {}

SystemLanguage Device::LanguageOf(std::string_view locale) {
  // "ja_JP.UTF-8" gives "ja" and "C.UTF-8" gives "C"; without a separator, the whole name is the
  // code.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  if (code.empty() || code == "C" || code == "POSIX" || code == "en") return SystemLanguage::English;
  if (code == "ja") return SystemLanguage::Japanese;
  if (code == "ko") return SystemLanguage::Korean;
  return code == "zh" ? SystemLanguage::Chinese : SystemLanguage::Other;
}

int Device::ProcessorMegahertz() {
  // In kilohertz: 3600000 gives 3600. Where this file cannot be read, /proc/cpuinfo is searched
  // instead.
  if (int kilohertz; std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz)
    return kilohertz / 1000;
  std::ifstream info("/proc/cpuinfo");
  // atoi skips the blanks after the colon and stops at the decimal point, so "2400.125" gives
  // 2400.
  for (std::string line; std::getline(info, line);)
    if (line.starts_with("cpu MHz")) return std::atoi(line.c_str() + line.find(':') + 1);
  return 0;
}

int Device::ProcessorCount() { return SDL_GetCPUCount(); }

int Device::MemoryMegabytes() { return SDL_GetSystemRAM(); }

bool Device::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    Log::Error("\"{}\" is no web or mail address", url);
    return false;
  }
  // Not SDL_OpenURL, which waits for the opener, and some openers stay for as long as the browser does.
  std::string opener = "xdg-open", address = url;
  char* const arguments[] = {opener.data(), address.data(), nullptr};
  pid_t child;
  if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
    Log::Error("cannot open {}: {}: {}", url, opener, std::strerror(error));
    return false;
  }
  // An exited child stays a zombie until it is waited for, so a detached thread does that while
  // the caller goes on.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace Engine
