/*
 * Filters log lines by level, makes them printable and sends them either to stderr or to the
 * newest ErrorCapture. Captures form a stack through outer_, with the global pointer at its top.
 * One mutex guards that pointer and the lines of every capture, so threads may log while a capture
 * is opened, read or closed.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <string_view>
#include <utility>

namespace Engine::Log {
namespace {

std::mutex captureMutex;
ErrorCapture* capture = nullptr;

spdlog::logger& Logger() {
  // Built on first use, so that even code run during static initialisation can log.
  static spdlog::logger logger = [] {
    spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made.set_pattern("%T.%e %^%l%$: %v");
    return made;
  }();
  return logger;
}

spdlog::level::level_enum Translate(Level level) {
  // In the order of Level, whose value is the index.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

// The length of the UTF-8 sequence that begins there, or 0 if none does.
size_t SequenceAt(std::string_view text, size_t at) {
  const auto byte = [&](size_t index) { return static_cast<unsigned char>(text[index]); };
  const unsigned char lead = byte(at);
  // C0, C1 and F5 upwards never begin valid UTF-8, and 80 to BF only continue it.
  const size_t length = lead < 0x80                   ? 1
                        : lead >= 0xC2 && lead < 0xE0 ? 2
                        : lead >= 0xE0 && lead < 0xF0 ? 3
                        : lead >= 0xF0 && lead < 0xF5 ? 4
                                                      : 0;
  // Checked before any later byte is read, so a sequence cut off by the end of the text counts as
  // none.
  if (length == 0 || at + length > text.size()) return 0;
  for (size_t next = at + 1; next < at + length; ++next)
    if ((byte(next) & 0xC0) != 0x80) return 0;
  // Overlong forms, surrogates and what lies beyond the last code point.
  if ((lead == 0xE0 && byte(at + 1) < 0xA0) || (lead == 0xED && byte(at + 1) >= 0xA0) ||
      (lead == 0xF0 && byte(at + 1) < 0x90) || (lead == 0xF4 && byte(at + 1) >= 0x90))
    return 0;
  return length;
}

}  // namespace

std::string Printable(std::string_view line) {
  std::string printable;
  size_t at = 0;
  // The limit is tested before each addition, so the last one may pass it: 1999 bytes and a 4 byte
  // character make 2003.
  for (; at < line.size() && printable.size() < kMostBytesPerLine;) {
    const auto byte = static_cast<unsigned char>(line[at]);
    const size_t length = SequenceAt(line, at);
    if (length > 1 || (length == 1 && byte >= 0x20 && byte != 0x7F)) {
      printable.append(line.substr(at, length));
      at += length;
      continue;
    }
    printable += byte == '\n' ? "\\n" : byte == '\t' ? "\\t" : byte == '\r' ? "\\r" : fmt::format("\\x{:02x}", byte);
    ++at;
  }
  // Counts bytes of the input, not of the escaped text: 2500 plain letters end in "and 500 bytes
  // more".
  if (at < line.size()) printable += fmt::format(" … and {} bytes more", line.size() - at);
  return printable;
}

void SetLevel(Level lowestShown) { Logger().set_level(Translate(lowestShown)); }

void Write(Level level, const std::string& line) {
  if (!Logger().should_log(Translate(level)) && level != Level::Error) return;
  const std::string printable = Printable(line);
  // The lock lasts through the push, so the capture cannot go away in between.
  if (std::lock_guard lock(captureMutex); capture && level == Level::Error) return capture->lines_.push_back(printable);
  Logger().log(Translate(level), spdlog::string_view_t(printable));
}

ErrorCapture::ErrorCapture() {
  std::lock_guard lock(captureMutex);
  outer_ = std::exchange(capture, this);
}

// Captures must end in the reverse order of their making, or the pointer would be set back to one
// already gone.
ErrorCapture::~ErrorCapture() {
  std::lock_guard lock(captureMutex);
  capture = outer_;
}

std::vector<std::string> ErrorCapture::Take() {
  std::lock_guard lock(captureMutex);
  return std::exchange(lines_, {});
}

}  // namespace Engine::Log
