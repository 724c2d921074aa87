/*
 * Checks that a log line stays one readable line of bounded length, whatever bytes it is given.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

TEST(LogTest, WhatALineCarriesIsPrintedAsItIsOrEscaped) {
  using namespace std::string_literals;
  // The literal is split after \x07 because the d and e of "del" would otherwise be read as more
  // hex digits. The s suffix keeps the bytes after the nul.
  const std::pair<std::string, std::string> cases[] = {
      {"plain 名前 🙂 \\ \"quoted\"", "plain 名前 🙂 \\ \"quoted\""},
      {"two\nlines\r\tend", "two\\nlines\\r\\tend"},
      {"nul\0bell\x07"
       "del\x7f"s,
       "nul\\x00bell\\x07del\\x7f"},
      // A stray continuation, a cut sequence, an overlong slash and a surrogate.
      {"\x80 \xe5\x90 \xc0\xaf \xed\xa0\x80", "\\x80 \\xe5\\x90 \\xc0\\xaf \\xed\\xa0\\x80"},
  };
  for (const auto& [line, printed] : cases) EXPECT_EQ(Log::Printable(line), printed);
}

TEST(LogTest, AHugeAnswerFromOutsideBecomesOneShortLine) {
  std::string answer;
  // The length 12 is given because the piece holds a nul: 5 + 1 + 1 + 3 + 1 + 1 bytes, 8.4 million
  // in all.
  for (int part = 0; part < 700'000; ++part) answer += std::string("{\"a\":\0\n名\xff}", 12);
  Log::ErrorCapture capture;
  Log::Error("the server said {}", answer);
  const auto lines = capture.Take();
  ASSERT_EQ(lines.size(), 1);
  const std::string& line = lines.front();
  EXPECT_LT(line.size(), Log::kMostBytesPerLine + 50);
  EXPECT_TRUE(line.starts_with("the server said {\"a\":\\x00\\n名\\xff}"));
  EXPECT_TRUE(line.ends_with(" bytes more"));
  // Without the cast, the bytes of 名 could be negative where char is signed, and would count as
  // control characters.
  EXPECT_TRUE(std::ranges::none_of(line, [](char c) { return static_cast<unsigned char>(c) < 0x20; }));
}

}  // namespace
}  // namespace Engine
