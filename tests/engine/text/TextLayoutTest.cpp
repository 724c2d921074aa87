#include "engine/text/TextLayout.h"

#include "engine/base/Utf8.h"
#include "engine/text/Typeface.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

class TextLayoutTest : public WorldTest {
 protected:
  // The lines, with a bar between them.
  static std::string Wrapped(std::string_view text, float ems) {
    TextLayout layout(RichText::Plain(text), Typeface::At(Typeface::IndexOf("jp")));
    layout.Wrap(ems);
    std::u32string lines;
    for (const auto& line : layout.Lines()) {
      if (&line != &layout.Lines().front()) lines += U'|';
      for (size_t i = line.first; i < line.last; ++i) lines += layout.Glyphs()[i].character;
    }
    return EncodeUtf8(lines);
  }
};

TEST_F(TextLayoutTest, BreaksWhereAReaderWould) {
  EXPECT_EQ(Wrapped("Which of these is the biggest one", 15), "Which of these is|the biggest one");
  EXPECT_EQ(Wrapped("Someone is hiding an egg. Can you find it?", 17), "Someone is hiding an egg.|Can you find it?");
  EXPECT_EQ(Wrapped("달걀을 찾아보세요", 6), "달걀을|찾아보세요");
  EXPECT_EQ(Wrapped("天氣太熱了，幫小熊睡個好覺。", 10), "天氣太熱了，|幫小熊睡個好覺。");
  EXPECT_EQ(Wrapped("大きなスイカを見つけよう", 9), "大きなスイカを|見つけよう");
  EXPECT_EQ(Wrapped("タップ。コウモリだ", 6), "タップ。|コウモリだ");
  EXPECT_EQ(Wrapped("一二三。", 3), "一二|三。");
  EXPECT_EQ(Wrapped("a\n\nb", 10), "a||b");
  EXPECT_EQ(Wrapped("ab", 0.01f), "a|b");
}

TEST_F(TextLayoutTest, ColourTagsNestAndOtherBracketsAreText) {
  const RichText rich = RichText::Parse("<#ff0000>a<color=teal>b</color>c</color>d");
  EXPECT_EQ(EncodeUtf8(rich.characters), "abcd");
  EXPECT_THAT(rich.colors,
              testing::ElementsAre(Color::Rgb(0xff0000), Color::Parse("teal"), Color::Rgb(0xff0000), std::nullopt));
  for (const char* text : {"1 < 2 > 0", "<sun>", "<#oops>", "</color>", "<#ff0000"})
    EXPECT_EQ(EncodeUtf8(RichText::Parse(text).characters), text);
}

TEST(Utf8Test, MalformedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé猫🐈")), "aé猫🐈");
  for (const char* bytes : {"\x80", "\xe7\x8c", "\xc0\xaf", "\xed\xa0\x80", "\xff"})
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(std::string(bytes) + "z")), "\uFFFDz");
}

}  // namespace
