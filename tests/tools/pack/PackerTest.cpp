/*
 * Runs the packer on a small content folder in a temporary place and checks the asset files it
 * writes and the complaints it returns. The fixture lays down content that packs without
 * complaint; a test adds or replaces files, calls Run, and reads the results back by their address
 * under `assets`. Complaints start with the file and line at fault, so the tests also pin down
 * where a mistake is reported.
 */
#include "pack/Packer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/base/Files.h"
#include "pack/Value.h"
#include "support/TempFolder.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Where the packer puts what it makes of ui/Page.yaml.
constexpr char kPage[] = "Assets/Adr/Template/UI/Page.template";

class PackerTest : public testing::Test {
 protected:
  // The files refer to one another: the pack's failText is the text `a`, and its fallback icon is
  // the picture bar.svg, whose 200 by 50 box the size test relies on. The two icons let a test
  // tell one that is used from one that is not.
  PackerTest() {
    folder.Write("icons.json", R"({"width": 32, "height": 32, "aliases": {},
      "icons": {"melon": {"body": "<circle r='9'/>"}, "pear": {"body": "<circle r='8'/>"}}})");
    Write("art/bar.svg", R"(<svg viewBox="0 0 200 50"><rect width="200" height="50"/></svg>)");
    Write("tables/levels.yaml", "");
    Write("tables/pack.yaml", "{name: All, failText: a, fallbackIcon: /art/bar.svg}");
    Write("ui/texts/all.yaml", "a: {en: a, tw: a, kr: a, jp: a}");
    Write("tables/sign-in.yaml", "{1: 1, 2: 1, 3: 1, 4: 1, 5: 1, 6: 1, 7: 9}");
    // Row 3 is row 2 again through the anchor, and row 4 is the same row with its price replaced
    // by 5.
    Write("tables/shop.yaml", "{2: &row {title: a, des: b, reward: 1, price: 99}, 3: *row, 4: {<<: *row, price: 5}}");
  }

  void Write(const std::string& path, const std::string& text) { folder.Write("content/" + path, text); }
  // Writes a level's texts and template but does not list it in tables/levels.yaml; that is left
  // to the test. The English texts carry name and id, such as "title 1001", so a mix-up between
  // columns or levels shows.
  void AddLevel(const std::string& id) {
    std::string texts;
    for (const char* name : {"title", "question", "tip", "answer", "closing", "sign"})
      texts += fmt::format("{0}: {{en: {0} {1}, tw: 中, kr: 한, jp: 日}}\n", name, id);
    Write("levels/" + id + "/texts.yaml", texts);
    Write("levels/" + id + "/template.yaml", "text: t:sign");
  }
  // Returns the complaints, empty if all went well. May be called again in a test to pack over the
  // earlier assets.
  std::vector<std::string> Run() {
    return Pack::Run({folder.Path() / "content", folder.Path() / "icons.json", assets,
                      QARINDEL_SOURCE_DIR "/tools/pack/phrases.js"});
  }
  // An absent file reads as "missing", which shows in a failed comparison and makes ReadJson
  // throw, as it is not JSON.
  std::string Read(const std::string& address) { return Engine::ReadFile(assets / address).value_or("missing"); }
  Json ReadJson(const std::string& address) { return Json::parse(Read(address)); }

  TempFolder folder;
  // Declared after `folder`, whose path it needs when it is initialised.
  const fs::path assets = folder.Path() / "assets";
};

TEST_F(PackerTest, SpellsShorthandsOutBeforeTheNamedComponents) {
  Write("ui/Page.yaml", R"(
AudioSource: {loop: true}
BoxCollider: {size: 9}
image: /art/bar.svg
size: 100
flip: true
trigger: item
tag: "12"
children:
  - Icon: {image: icon:melon}
  - Cover: {image: icon:melon, stretch: true})");
  ASSERT_THAT(Run(), IsEmpty());
  Json page = ReadJson(kPage);
  // The shorthand `trigger` brings the kinematic body and the collider's isTrigger; the size from
  // the named BoxCollider joins them in one component.
  EXPECT_EQ(page["components"], Json::parse(R"({"Image": {"sprite": "Pictures/art/bar.svg"},
    "RigidBody": {"type": "Kinematic"}, "BoxCollider": {"isTrigger": true, "size": 9}, "AudioSource": {"loop": true}})"));
  // One number is the width, and the height follows from the picture's shape: 100 * 50 / 200 = 25.
  EXPECT_EQ(page["size"], Json({100, 25}));
  EXPECT_EQ(page["scale"], Json({-1, 1}));
  EXPECT_EQ(page["tag"], "12");
  // An icon without a size gets 128 by 128, but one that stretches gets none.
  EXPECT_EQ(page["children"][0]["size"], Json({128, 128}));
  EXPECT_FALSE(page["children"][1].contains("size"));
  EXPECT_TRUE(fs::exists(assets / "Icons/melon.svg"));
  // No node uses the pear, so it is not written.
  EXPECT_FALSE(fs::exists(assets / "Icons/pear.svg"));
}

// `$shape.svg` becomes bar.svg and is looked up beside part.yaml, which wrote the path, while
// own.svg comes from Page.yaml and is looked up in ui.
TEST_F(PackerTest, UsesATemplateWithEachPathRelativeToItsWriter) {
  Write("ui/own.svg", R"(<svg viewBox="0 0 1 1"/>)");
  Write("art/part.yaml", R"(
params: {shape: none, held: null}
at: 5
angle: 3
children:
  - Body: {image: $shape.svg, color: sun}
  - Hand: {image: $held}
  - Hat)");
  Write("ui/Page.yaml", R"(
use: /art/part.yaml
with: {shape: bar, held: own.svg}
angle: null
set: {Body: {color: teal}, Hat: null}
children: [Extra])");
  ASSERT_THAT(Run(), IsEmpty());
  Json page = ReadJson(kPage);
  // `at` is inherited from the template, and a null takes away the `angle` that it sets.
  EXPECT_EQ(page["at"], 5);
  EXPECT_FALSE(page.contains("angle"));
  EXPECT_EQ(page["children"][0]["components"]["Image"], Json({{"sprite", "Pictures/art/bar.svg"}, {"color", "teal"}}));
  EXPECT_EQ(page["children"][1]["components"]["Image"]["sprite"], "Pictures/ui/own.svg");
  // Hat is removed by its null, so Extra, added after the template's children, comes third.
  EXPECT_EQ(page["children"][2]["name"], "Extra");
}

TEST_F(PackerTest, RefusesEachMistakeAtItsLineAndPacksTheRest) {
  const auto svg = [](const char* body) { return fmt::format("<svg viewBox='0 0 9 9'>\n{}</svg>", body); };
  // Each mistake is on line 2.
  const std::pair<std::string, std::string> templates[] = {
      {"Nonsense: {}", "Nonsense"},
      {"Image: {shine: 1}", "shine"},
      {"colour: red", "unknown key"},
      {"color: #fff", "color"},
      {"button: Explode", "unknown operation"},
      {"image: icon:melom", "similar: melon"},
      {"image: gone.svg", "unknown picture"},
      {"idle: anim:gone", "unknown animation"},
      {"text: t:gone", "unknown text"},
      {"size: $big", "unknown parameter"},
      {"set: {Gone: {at: 1}}", "no node \"Gone\""},
      {"use: Bad.yaml", "uses itself"},
      {"at: 2", "written twice"},
      {"size: [1, 2}", "flow"},
  };
  std::vector<std::array<std::string, 3>> cases{
      {"ui/texts/bad.yaml", "\nhi: {en: a, tw: b, jp: c}", "missing in kr"},
      {"art/bad.svg", svg("<text/>"), "<text>"},
      {"art/bad.svg", svg("<g clip-path='url(#a)'/>"), "clip-path"},
      {"art/bad.svg", svg("<g fill='sunn'/>"), "unknown colour"},
      {"art/bad.svg", svg("<g stroke-dasharray='4 x'/>"), "stroke-dasharray"},
      {"art/bad.svg", svg("<path stroke='ink' stroke-dasharray='4' d='M0 0L'/>"), "d: expected a number"},
      {"art/bad.svg", svg("<g>"), "mismatched tag"},
      {"art/bad.svg", svg("<use href='bad.svg'/>"), "places itself"},
      {"art/bad.svg", svg("<use id='a' href='#a'/>"), "places itself"},
      {"sounds/bad.yaml", "\na: {wave: sine, notes: H2}", "unknown note"},
      {"sounds/bad.yaml", "\na: {wave: sine, notes: C4, fx: lowpass}", "sox"},
      {"sounds/bad.yaml", "\na: a", "like itself"},
      {"ui/Bad.yaml", "\naddress: ../out.json", "leaves the asset folder"},
      {"tables/levels.yaml", "\n7: icon:pear", "no template.yaml"},
  };
  for (const auto& [line, complaint] : templates) cases.push_back({"ui/Bad.yaml", "at: 1\n" + line, complaint});

  Write("ui/Page.yaml", "at: 1");
  for (const auto& [file, text, complaint] : cases) {
    SCOPED_TRACE(text);
    // Without this the page of an earlier round would still be there, and finding it below would
    // prove nothing.
    fs::remove_all(assets);
    Write(file, text);
    // Exactly one complaint: a mistake must not set off others.
    EXPECT_THAT(Run(), ElementsAre(AllOf(StartsWith("content/" + file + ":2: "), HasSubstr(complaint))));
    EXPECT_TRUE(fs::exists(assets / kPage));
    fs::remove(folder.Path() / "content" / file);
    // The last of the cases listed with their file replaces this table, and the line above then
    // deletes it, so the empty one is put back for the next round.
    Write("tables/levels.yaml", "");
  }
}

TEST_F(PackerTest, ReportsAllMistakesAndASharedOneOnce) {
  Write("art/part.yaml", "children:\n  - Box: {color: puce}");
  Write("ui/A.yaml", "use: /art/part.yaml\nimage: gone.svg\nat: here");
  Write("ui/B.yaml", "use: /art/part.yaml");
  // The part is used by both pages, yet its mistake is reported once, at its own line; A's two
  // mistakes are both reported.
  EXPECT_THAT(Run(), ElementsAre(StartsWith("content/art/part.yaml:2"), StartsWith("content/ui/A.yaml:2"),
                                 StartsWith("content/ui/A.yaml:3")));
}

TEST_F(PackerTest, PlacesPicturesWithTheirOwnColoursAndGradients) {
  Write("art/ball.svg", R"svg(<svg viewBox="10 10 20 20" color="sun">
    <defs><linearGradient id="g" x2="1"/><circle id="dot" r="1" fill="currentColor" opacity="0.5"/></defs>
    <use href="#dot"/><rect fill="url(#g)"/></svg>)svg");
  Write("art/room.svg", R"(<svg viewBox="0 0 300 200">
    <use href="ball.svg" width="100" height="40" color="coral" opacity="0.5"/><use href="ball.svg"/></svg>)");
  ASSERT_THAT(Run(), IsEmpty());
  const std::string room = Read("Pictures/art/room.svg");
  // The ball's box of 20 by 20 goes into 100 by 40 at the smaller scale, 40 / 20 = 2. It is then
  // 40 wide and centred with 30 to spare on each side; less the box's origin, 10 * 2, that moves
  // it by 30 - 20 = 10 and 0 - 20 = -20. The opacities multiply: 0.5 * 0.5 = 0.25. The first ball
  // is coral and the second keeps its own sun, and prefixes keep the ids of their gradients apart.
  for (const char* expected : {R"(height="200")", "matrix(2 0 0 2 10 -20)", "#ff6b5e", "#ffc93c", R"(opacity="0.25")",
                               R"(id="u1-g")", "url(#u2-g)", R"(x2="100%")"})
    EXPECT_THAT(room, HasSubstr(expected));
  EXPECT_THAT(room, Not(HasSubstr("<use")));
}

TEST_F(PackerTest, DerivesTheTablesFromTheLevelOrder) {
  for (const char* id : {"1001", "1002", "1003"}) AddLevel(id);
  // Not in the order of the ids, so that 1001 gets index 1 by its place in the list. 1003 is left
  // out on purpose.
  Write("tables/levels.yaml", "1002: icon:pear\n1001: icon:melon");
  ASSERT_THAT(Run(), IsEmpty());

  Json row = ReadJson("Assets/Adr/Config/Game_LevelCfg.json")["game_level"][1];
  EXPECT_EQ(row["id"], 1001);
  EXPECT_EQ(row["cfgIndex"], 1);
  EXPECT_EQ(row["templatePath"], "1001");
  std::map<std::string, std::string> english;
  // The ids are numbers in this table but strings in the level's row, so they are dumped to text
  // to serve as keys.
  for (Json table = ReadJson("Assets/Adr/Config/Localization_Text_EnCfg.json");
       Json & text : table["localization_text_en"])
    english[text["id"].dump()] = text["text"];
  for (const auto& [column, text] : {std::pair{"title", "title"},
                                     {"des", "question"},
                                     {"tipsInfo", "tip"},
                                     {"answerInfo", "answer"},
                                     {"completeDes", "closing"}})
    EXPECT_EQ(english[row[column]], std::string(text) + " 1001");
  EXPECT_EQ(ReadJson("Assets/Adr/Config/Game_PackCfg.json")["game_pack"][0]["levelCount"], 2);
  EXPECT_EQ(ReadJson("Assets/Adr/Atlas/AllLevelIcon.spriteatlasv2")["sprites"]["1002"], "Icons/pear.svg");

  // A level that is not listed does not count towards the pack's two, but its template and texts
  // are still packed.
  Json unlisted = ReadJson("Assets/Adr/Template/UI/Levels/Level1003.template");
  EXPECT_EQ(unlisted["components"], Json::parse(R"({"Label": {"text": "1003.sign"}, "LabelLocalize": {}})"));
  EXPECT_EQ(ReadJson("Localization/Table2-kr.json")["1003.sign"], "한");
}

TEST_F(PackerTest, MarksWhereJapaneseAndChinesePhrasesEndInBothTables) {
  AddLevel("1001");
  // Replaces the texts that AddLevel wrote; the one-letter ones leave nothing to divide.
  Write("levels/1001/texts.yaml",
        "title: {en: a, tw: a, kr: a, jp: a}\nquestion: {en: a, tw: a, kr: a, jp: a}\n"
        "tip: {en: a, tw: a, kr: a, jp: a}\nanswer: {en: a, tw: a, kr: a, jp: a}\n"
        "sign: {en: a, tw: a, kr: a, jp: a}\n"
        "closing: {en: Hay, tw: 草, kr: 풀, jp: ここの干し草はおいしい}");
  Write("tables/levels.yaml", "1001: icon:melon");
  // The marker's slips at the start of a text, on a lone particle and inside a word in hiragana are mended.
  Write("ui/texts/all.yaml",
        "a: {en: a, tw: 我們去公園看朋友吧, kr: 처음 놀이, jp: <#ff0000>初めての</color>遊び}\n"
        "b: {en: a, tw: a, kr: a, jp: はかりに乗る}\nc: {en: a, tw: a, kr: a, jp: 火から遠くへ引き出そう}\n"
        "d: {en: a, tw: a, kr: a, jp: がんばれ、おばあちゃん！}");
  ASSERT_THAT(Run(), IsEmpty());

  std::map<std::string, std::string> japanese;
  for (Json table = ReadJson("Assets/Adr/Config/Localization_Text_JpCfg.json");
       Json & text : table["localization_text_jp"])
    japanese[text["id"].dump()] = text["text"];
  EXPECT_EQ(japanese["10012"], "ここの\u200b干し草は\u200bおいしい");
  // The mark goes before the closing tag, straight after the phrase it ends.
  EXPECT_EQ(ReadJson("Localization/Table2-jp.json")["a"], "<#ff0000>初めての\u200b</color>遊び");
  EXPECT_EQ(ReadJson("Localization/Table2-tw.json")["a"], "我們\u200b去\u200b公園\u200b看朋友吧");
  // The Korean text already has a space between its words and stays as written.
  EXPECT_EQ(ReadJson("Localization/Table2-kr.json")["a"], "처음 놀이");
  const Json table = ReadJson("Localization/Table2-jp.json");
  EXPECT_EQ(table["b"], "はかりに\u200b乗る");
  EXPECT_EQ(table["c"], "火から\u200b遠くへ\u200b引き出そう");
  EXPECT_EQ(table["d"], "がんばれ、\u200bおばあちゃん！");
}

TEST_F(PackerTest, WritesOnlyWhatChangedAndRemovesOnlyItsOwn) {
  const auto sounds = [](const char* beat) {
    return fmt::format(
        "a: {{wave: sine, notes: C4 -, beat: {}}}\nb: {{like: a, speed: 2}}\n/c: {{wave: bell, notes: A4}}", beat);
  };
  Write("sounds/all.yaml", sounds("0.5"));
  Write("ui/Page.yaml", "image: icon:pear");
  ASSERT_THAT(Run(), IsEmpty());
  // Sound a lasts two beats of 0.5 seconds, a note and a rest; b is the same at double speed, so 1
  // / 2 = 0.5.
  EXPECT_NEAR(Engine::AudioClip(Read("Audio/b.ogg")).Length(), 0.5f, 1e-3f);

  folder.Write("assets/c.ogg", "not made again");
  folder.Write("assets/notes.txt", "somebody else's");
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // Dated back an hour, so that a rewrite, which would set the present time, can be told from a
  // file left alone.
  fs::last_write_time(assets / "Pictures/art/bar.svg", longAgo);
  Write("sounds/all.yaml", sounds("1"));
  fs::remove(folder.Path() / "content/ui/Page.yaml");
  ASSERT_THAT(Run(), IsEmpty());
  // Only a's beat was changed, but b is derived from it and must follow: two beats of 1 second at
  // double speed.
  EXPECT_NEAR(Engine::AudioClip(Read("Audio/b.ogg")).Length(), 1, 1e-3f);
  EXPECT_EQ(Read("c.ogg"), "not made again");
  EXPECT_LT(fs::last_write_time(assets / "Pictures/art/bar.svg"), longAgo + std::chrono::minutes(1));
  // With the page's source gone, its template goes too, and so does the pear, which only that page
  // used. The notes were not written by the packer, so they stay.
  EXPECT_FALSE(fs::exists(assets / kPage) || fs::exists(assets / "Icons/pear.svg"));
  EXPECT_TRUE(fs::exists(assets / "notes.txt"));
}

}  // namespace
}  // namespace Pack
