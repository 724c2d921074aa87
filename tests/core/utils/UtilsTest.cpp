/*
 * Runs the helpers for times, numbers, files and enciphered JSON against fixed inputs. The clock
 * is set by hand, so texts that depend on the current time can be compared exactly. Failing input
 * must give an empty result and one logged error, which errors.Take() collects after each case.
 */
#include "core/Utils.h"

#include <nlohmann/json.hpp>

#include "bridge/AppSettings.h"
#include "core/config/ConfigRows.h"
#include "core/utils/DateExtension.h"
#include "core/utils/Encryption.h"
#include "core/utils/TxtFileManager.h"
#include "engine/base/Files.h"
#include "engine/net/Base64.h"
#include "engine/ui/Label.h"
#include "support/AssetFolderTest.h"

namespace Tolvan {
namespace {

using testing::SizeIs;
using UtilsTest = AssetFolderTest;

TEST_F(UtilsTest, TextsOfTimesAndNumbers) {
  Service<Clock>().Set(*ParseTime("2024-02-28 23:59:07"));
  // Hours don't roll over into days: 90061 seconds are 25 hours, 1 minute and 1 second. Likewise
  // 3725.9 gives 62 minutes, with the fraction dropped. StampToYMDHMScn takes milliseconds.
  const std::pair<std::string, const char*> cases[] = {
      {Utils::GetSystemDay(), "2024-02-28"},
      {Utils::GetFloorHour(), "2024-02-28 23:00:00"},
      {Utils::TimeAddSeconds(60, Utils::GetSystemTime()), "2024-02-29 00:00:07"},
      {Utils::SecondToHour(90061), "25:01:01"},
      {Utils::SecondToMin(3725.9f), "62:05"},
      {Utils::TextToSpriteText("1天"), "<sprite=1><sprite=天>"},
      {DateExtension::StampToYMDHMScn(90061000), "1970年01月02日 01时01分01秒"},
      {DateExtension::SecoundToDHMS(90000), "1天01时00秒"},
      {DateExtension::Pad(1234, 2), "1234"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  // The two times are two minutes apart but fall on different dates; the dates alone count, which
  // makes one full day.
  EXPECT_EQ(Utils::DateDiffToSeconds("2024-02-28 23:59:00", "2024-02-29 00:01:00"), 86400);
  // From 23:59:07 to midnight.
  EXPECT_EQ(Utils::GetTimeSpan("2024-02-29"), 53);
  EXPECT_EQ(Utils::GetTimeSpan(std::nullopt), 0);
  EXPECT_EQ(Utils::GetTimeSpan("soon"), 0);
  // The error comes from "soon"; an absent time gives 0 silently.
  EXPECT_THAT(errors.Take(), SizeIs(1));
}

TEST_F(UtilsTest, ANumberRollEndsOnItsShortestForm) {
  Label& label = Node::Create("Label").Add<Label>();
  std::vector<std::string> shown;
  // 12.25 is cut to one decimal, a whole number shows none, and -0.01 must not end as a zero with
  // a minus sign.
  for (float end : {12.f, 12.25f, -0.01f}) {
    Utils::DoTextNumberRoll(0, end, "%", 0.1f, label, {this, [&] { shown.push_back(label.Text()); }});
    Wait(0.2f);
  }
  EXPECT_THAT(shown, testing::ElementsAre("12%", "12.2%", "0%"));
}

TEST_F(UtilsTest, DeviceTiers) {
  EXPECT_EQ(Utils::PhoneTypeOf(2000, 8, 4000), Utils::PhoneTypes::high);
  EXPECT_EQ(Utils::PhoneTypeOf(2000, 8, 2000), Utils::PhoneTypes::medium);
  EXPECT_EQ(Utils::PhoneTypeOf(1400, 8, 1400), Utils::PhoneTypes::low);
}

TEST_F(UtilsTest, EncipheredJsonIsReadBackAndAnythingElseGivesNothing) {
  // EncryptString needs the key, so it is set before the first text is enciphered.
  Service<AppSettings>().aesKey = std::string(32, '7');
  const auto enciphered = [](std::string_view text) { return Base64::Encode(Encryption::EncryptString(text)); };
  assets.Write("shop.json", enciphered(R"({"reward": 500, "title": "寶箱"})"));
  EXPECT_EQ(Utils::ReadJsonData<Game_ShopCfg>("shop")->title, "寶箱");
  EXPECT_EQ(Utils::JsonDataToInt32(Utils::ReadJsonData("shop")->at("reward")), 500);

  // Each text fails for another reason: it is empty, it is not Base64, it decodes to 16 bytes that
  // were never enciphered, or it deciphers to broken JSON.
  for (const std::string& bad :
       {std::string(), std::string("#!"), Base64::Encode("sixteen bytes..."), enciphered("{")}) {
    EXPECT_EQ(Utils::ReadJsonDataStr(bad), nullptr) << bad;
    EXPECT_THAT(errors.Take(), SizeIs(1)) << bad;
  }
  EXPECT_EQ(Utils::ReadJsonData<Game_ShopCfg>("missing"), nullptr);
  EXPECT_THAT(errors.Take(), SizeIs(1));
}

TEST_F(UtilsTest, TheTextStoreCollectsEachCharacterOfChineseTextsOnce) {
  auto& texts = TxtFileManager::instance();
  // No file has been read yet, so there is no place to write to.
  texts.WriteFile("nowhere to go");
  EXPECT_THAT(errors.Take(), SizeIs(1));

  assets.Write("all.txt", "謎");
  texts.ReadFile(assets.Path() / "all.txt");
  // A text without Chinese characters adds nothing. In the next one 謎 is already known from the
  // file, 題 counts once, and the "!" is taken along.
  texts.CheckWord("riddle");
  texts.CheckWord("謎題題!");
  texts.SaveFile();
  texts.AppendFile("end");
  EXPECT_EQ(ReadFile(assets.Path() / "all.txt"), "謎題!\nend\n");
}

}  // namespace
}  // namespace Tolvan
