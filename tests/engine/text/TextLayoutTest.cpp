/*
 * Checks where text is broken into lines, and how colour tags and malformed UTF-8 are read. The
 * line tests go through one helper, which turns a marked-up string into a layout, wraps it to a
 * width in ems and writes the lines back as one string with bars. An expected value thus shows
 * both the breaks and any character lost at them, such as the space where a line ends.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/text/LineBreaks.h"

#include "engine/base/Utf8.h"
#include "engine/text/Typeface.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

class TextLayoutTest : public WorldTest {
 protected:
  // The lines, with a bar between them. A slash in the text is a phrase's end, as the packer marks it.
  static std::string Wrapped(std::string_view text, float ems) {
    std::u32string phrased = DecodeUtf8(text);
    std::ranges::replace(phrased, U'/', kPhraseEnd);
    // Korean and Chinese cases use the jp typeface too, so differences in breaking come from the
    // text and the width alone.
    TextLayout layout(RichText::Plain(EncodeUtf8(phrased)), Typeface::At(Typeface::IndexOf("jp")));
    layout.Wrap(ems);
    std::u32string lines;
    for (const auto& line : layout.Lines()) {
      // The first line is told by its address, not by whether anything has been written yet, so
      // empty lines keep their bars: "a\n\nb" gives "a||b".
      if (&line != &layout.Lines().front()) lines += U'|';
      for (size_t i = line.first; i < line.last; ++i) lines += layout.Glyphs()[i].character;
    }
    return EncodeUtf8(lines);
  }

  struct WrapCase {
    const char* text;
    float ems;
    const char* lines;
  };
  static void ExpectWrapped(std::span<const WrapCase> cases) {
    for (const auto& [text, ems, lines] : cases) EXPECT_EQ(Wrapped(text, ems), lines) << text << " in " << ems;
  }
};

TEST_F(TextLayoutTest, BreaksWhereAReaderWould) {
  EXPECT_EQ(Wrapped("Which of these is the biggest one", 15), "Which of these is|the biggest one");
  EXPECT_EQ(Wrapped("Someone is hiding an egg. Can you find it?", 17), "Someone is hiding an egg.|Can you find it?");
  EXPECT_EQ(Wrapped("달걀을 찾아보세요", 6), "달걀을|찾아보세요");
  EXPECT_EQ(Wrapped("天氣太熱了，幫小熊睡個好覺。", 10), "天氣太熱了，|幫小熊睡個好覺。");
  EXPECT_EQ(Wrapped("大きな/スイカを/見つけよう", 9), "大きなスイカを|見つけよう");
  // Three characters would fit, but the full stop may not start a line, so 三 moves down with it.
  EXPECT_EQ(Wrapped("一二三。", 3), "一二|三。");
  EXPECT_EQ(Wrapped("a\n\nb", 10), "a||b");
  // A width too small for any character still puts one on each line.
  EXPECT_EQ(Wrapped("ab", 0.01f), "a|b");
}

TEST_F(TextLayoutTest, BreaksJapaneseOnlyBetweenPhrasesAndAtSpaces) {
  // Counting a character as one em, 運転士は and 雪にうもれた need 4 + 6 = 10, so they part at width 9 and
  // share a line at 13.
  const WrapCase cases[] = {
      {"運転士は/雪にうもれた/子トナカイを/助けていた。/初めての/遅れに、/みんな/大拍手！", 9,
       "運転士は|雪にうもれた|子トナカイを|助けていた。|初めての遅れに、|みんな大拍手！"},
      {"運転士は/雪にうもれた/子トナカイを/助けていた。/初めての/遅れに、/みんな/大拍手！", 13,
       "運転士は雪にうもれた|子トナカイを助けていた。|初めての遅れに、|みんな大拍手！"},
      {"（タップで/閉じる）、/郵便受けの/チラシを/タップ。/残りは/点滅する/丸が/目印です。", 8,
       "（タップで|閉じる）、|郵便受けの|チラシをタップ。|残りは点滅する|丸が目印です。"},
      {"上の/階の/ミアが/探す/「ヒメ」は、/うちの/クッキー。/家も/名前も/晩ごはんも/2つずつ！", 9,
       "上の階のミアが探す|「ヒメ」は、うちの|クッキー。家も|名前も晩ごはんも|2つずつ！"},
      {"シマウマ1頭と、/ここの/干し草は/おいしいと/聞いた/ロバ1頭。", 8,
       "シマウマ1頭と、|ここの干し草は|おいしいと|聞いたロバ1頭。"},
      {"シマウマ1頭と、/ここの/干し草は/おいしいと/聞いた/ロバ1頭。", 11,
       "シマウマ1頭と、ここの|干し草はおいしいと|聞いたロバ1頭。"},
      // After punctuation a line may end without a mark.
      {"小さな/歯でかじった、のぞき穴。", 10, "小さな歯でかじった、|のぞき穴。"},
      // Phrase ends between two hiragana are the least sure: a line rather ends after punctuation or a particle.
      {"じゃんけん/ぽん！/おば/あちゃんの/おやつを/全部/もら/おう。", 9,
       "じゃんけんぽん！|おばあちゃんの|おやつを全部|もらおう。"},
      {"いつも/おば/あちゃんの/家で/遊ぶ", 11, "いつもおばあちゃんの|家で遊ぶ"},
      // Unmarked Japanese breaks at spaces alone.
      {"数字を1にして OKをタップ", 9, "数字を1にして|OKをタップ"},
      // No line starts with a closing bracket, even after a phrase's end.
      {"タップで/閉じる/）", 7, "タップで|閉じる）"},
  };
  ExpectWrapped(cases);
}

TEST_F(TextLayoutTest, BreaksChineseOnlyBetweenPhrasesAndAfterPunctuation) {
  // In the last case 還用 would still fit behind 點心， (5 + 2 = 7), but the line ends at the comma.
  const WrapCase cases[] = {
      // Two even lines would split 鏡子.
      {"快/看/鏡子/裡面", 3, "快看|鏡子|裡面"},
      {"小熊/準備/好了嗎？", 6, "小熊準備|好了嗎？"},
      {"原來是/小狸貓/吃了/點心，/還用/葉子/付錢。", 7, "原來是小狸貓|吃了點心，|還用葉子付錢。"},
  };
  ExpectWrapped(cases);
}

TEST_F(TextLayoutTest, SplitsAJapanesePhraseOnlyWhereItIsLongerThanALine) {
  TextLayout layout(RichText::Plain("子トナカイを\u200b助けた"), Typeface::At(Typeface::IndexOf("jp")));
  // The first phrase has six characters, so width 4 must split it, evenly as 3 + 3 rather than 4 +
  // 2. Width 6 holds it whole, and wrapping the same layout again clears the earlier answer.
  layout.Wrap(4);
  EXPECT_TRUE(layout.SplitsAWord());
  EXPECT_EQ(Wrapped("子トナカイを/助けた", 4), "子トナ|カイを|助けた");
  layout.Wrap(6);
  EXPECT_FALSE(layout.SplitsAWord());
}

TEST_F(TextLayoutTest, ColourTagsNestAndOtherBracketsAreText) {
  const RichText rich = RichText::Parse("<#ff0000>a<color=teal>b</color>c</color>d");
  EXPECT_EQ(EncodeUtf8(rich.characters), "abcd");
  // One entry for each character left after the tags are removed. A closing tag returns to the
  // colour outside it, so c is red again, and d has none.
  EXPECT_THAT(rich.colors,
              testing::ElementsAre(Color::Rgb(0xff0000), Color::Parse("teal"), Color::Rgb(0xff0000), std::nullopt));
  // A tag that is unknown, malformed, unopened or unfinished stays in the text as written.
  for (const char* text : {"1 < 2 > 0", "<sun>", "<#oops>", "</color>", "<#ff0000"})
    EXPECT_EQ(EncodeUtf8(RichText::Parse(text).characters), text);
}

TEST(Utf8Test, MalformedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé猫🐈")), "aé猫🐈");
  // In turn: a stray continuation byte, a sequence cut short, an overlong form, a surrogate and a
  // byte that UTF-8 never uses. Each gives a single replacement character, and the z shows that
  // the decoder does not swallow what follows.
  for (const char* bytes : {"\x80", "\xe7\x8c", "\xc0\xaf", "\xed\xa0\x80", "\xff"})
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(std::string(bytes) + "z")), "\uFFFDz");
}

}  // namespace
