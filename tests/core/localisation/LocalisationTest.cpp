/*
 * Writes small language tables and pictures into a temporary asset folder, builds labels and
 * images from inline templates, and compares what they show. Label texts are looked up by key in
 * the table of the chosen locale, while numbered texts come from config rows that LoadText puts in
 * place. Each lookup that finds nothing gives back the text it was asked for.
 */
#include "core/config/ConfigData.h"
#include "core/flow/GameManager.h"
#include "core/localisation/ImageLocalize.h"
#include "core/localisation/LabelLocalize.h"
#include "core/localisation/LanguageUtil.h"
#include "engine/ui/Image.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

using namespace Tolvan;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LocalisationTest : public WorldTest {
 protected:
  LocalisationTest() {
    // An entry can exist and still be empty: "blank" must then show its key, just as "unknown"
    // does, which has no entry.
    assets.Write("Localization/Table2-en.json", R"({"play": "Play", "stop": "Stop", "blank": ""})");
    assets.Write("Localization/Table2-kr.json", R"({"play": "시작"})");
    assets.Write("Localization/Table2-jp.json", R"({"play": 7})");
    Assets::SetRoot(assets.Path());
  }

  static Label& Localised(std::string_view text, bool dynamic = false) {
    // Doubled braces are literal ones to fmt; the two single pairs take the text and the flag.
    return Build(
               fmt::format(
                   R"({{"name": "A", "components": {{"Label": {{"text": "{}"}}, "LabelLocalize": {{"isTextDynamic": {}}}}}}})",
                   text, dynamic))
        .Require<Label>();
  }

  template <class Row>
  static void LoadText(int id, const std::string& text) {
    Row row;
    row.id = id;
    row.text = text;
    // emplace() replaces the whole table, so a second call for the same Row type drops the earlier
    // row.
    ConfigData::Slot<Row>().emplace().InitMap({row});
  }

  TempFolder assets;
};

TEST_F(LocalisationTest, ALabelShowsItsEntryOrKeepsItsText) {
  EXPECT_EQ(Localised("play").Text(), "Play");
  EXPECT_EQ(Localised("unknown").Text(), "unknown");
  EXPECT_EQ(Localised("blank").Text(), "blank");

  Label& dynamic = Localised("play", true);
  // A dynamic label is not translated when it is built; it waits for UpdateString.
  EXPECT_EQ(dynamic.Text(), "play");
  dynamic.Require<LabelLocalize>().UpdateString("stop");
  EXPECT_EQ(dynamic.Text(), "Stop");

  // The kr table has no "stop", and the label is expected to show the entry of "play": a change of
  // locale looks up the text that the label was built with, not the key last given to
  // UpdateString.
  Service<Localization>().SelectLocale("kr");
  EXPECT_EQ(dynamic.Text(), "시작");
}

TEST_F(LocalisationTest, AMissingOrMalformedTableIsLoggedAndTheTextStays) {
  // tw has no table file, and the one for jp holds a number where a text belongs.
  for (const char* locale : {"tw", "jp"}) {
    Service<Localization>().SelectLocale(locale);
    EXPECT_EQ(Localised("play").Text(), "play");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(fmt::format("Table2-{}", locale)), "Failed to load string"));
  }
}

TEST_F(LocalisationTest, OnlyNumbersAreTextIds) {
  LoadText<Localization_Text_EnCfg>(12, "twelve");
  LoadText<Localization_Text_TwCfg>(12, "十二");
  EXPECT_EQ(LocalizeUtils::GetLocalizeText("12", LocalizeUtils::EN), "twelve");
  // A language outside the known ones falls back to the Tw row.
  EXPECT_EQ(LocalizeUtils::GetLocalizeText("12", static_cast<LocalizeUtils::Language>(7)), "十二");
  // The whole text must be a number that fits an int: "12 cats" is not read as 12, and 99999999999
  // is too large. The list of errors below shows that these four pass silently.
  for (const char* text : {"", "abc", "12 cats", "99999999999"})
    EXPECT_EQ(LocalizeUtils::GetLocalizeText(text, LocalizeUtils::EN), text);

  EXPECT_EQ(LocalizeUtils::GetLocalizeText("13", LocalizeUtils::EN), "13");
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("id:13")));
}

TEST_F(LocalisationTest, AnImageTakesTheLanguagesPictureWhereThereIsOne) {
  assets.Write("tw.svg", R"(<svg viewBox="0 0 10 10"></svg>)");
  assets.Write("en.svg", R"(<svg viewBox="0 0 30 10"></svg>)");
  // KR has no picture of its own here, so the image keeps "tw" and its width of 10.
  for (const auto& [language, width] : {std::pair{LocalizeUtils::EN, 30}, {LocalizeUtils::KR, 10}}) {
    GameManager::curLanguage() = language;
    const Node& node =
        Build(R"({"name": "A", "components": {"Image": {"sprite": "tw"}, "ImageLocalize": {"spriteEN": "en"}}})");
    EXPECT_THAT(node.Size(), IsAt(width, 10));
  }
}

TEST(LanguageUtilTest, KanaAndHangulAreNotChinese) {
  EXPECT_TRUE(LanguageUtil::ContainsChinese("a貓"));
  EXPECT_FALSE(LanguageUtil::ContainsChinese("cat ねこ 고양이"));
}

}  // namespace
