/*
 * Turns the YAML tables and the level folders into the game's JSON config tables. PackTables runs
 * one TablePacker over the levels, the shop and the sign-in days, handing each to
 * Problems::Attempt separately. The levels take the longest path: AddLevel gathers rows, texts and
 * icons in the members, and PackLevels writes them out once the whole list has been gone through.
 * The other two build their rows locally and share nothing with the levels but the inputs and the
 * output.
 */
#include "pack/Tables.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace Pack {
namespace {

// Saved progress starts in this pack.
constexpr int kPackId = 10001;
constexpr int kSignInDays = 7;
// The same ids are spelt out in the AllowOnly of PackShop, and the two must change together.
constexpr int kShopIds[] = {2, 3, 4};
// A text's id is the level's id times ten plus the text's place in kLevelTexts, so level 12 has
// its third text at 122. More than ten texts per level would run into the next level's ids.
constexpr int kTextIdsPerLevel = 10, kHighestLevelId = 99999;
// For each of kLevelTexts.
constexpr std::array<const char*, kLevelTexts.size()> kTextColumns{"title", "des", "completeDes", "tipsInfo",
                                                                   "answerInfo"};
// The ending of the table's name, then the language its texts are taken from. Zh and Tw are both
// filled from "tw".
constexpr std::pair<const char*, const char*> kTextTables[] = {
    {"En", "en"}, {"Jp", "jp"}, {"Kr", "kr"}, {"Tw", "tw"}, {"Zh", "tw"}};

int PositiveInteger(const Value& value) {
  if (value.Integer() <= 0) throw Problem(value.source, "{}: expected more than 0", value.key);
  return value.Integer();
}

class TablePacker {
 public:
  TablePacker(const Content& content, Pictures& pictures, Texts& texts, Output& output, Problems& problems)
      : content_(content), pictures_(pictures), strings_(texts), output_(output), problems_(problems) {}

  // The loop over the list must come before everything that is written, since the level count, the
  // texts and the icons are complete only after it. A second call would append the levels again,
  // because the members are not emptied.
  void PackLevels() {
    const Value& list = Table("tables/levels.yaml");
    const Value& pack = Table("tables/pack.yaml");
    pack.AllowOnly({"name", "failText", "fallbackIcon"});
    const std::string& failText = TextKey(pack.Require("failText"));
    icons_["icon_temp"] = pictures_.Require(pack.Require("fallbackIcon"));
    for (const Value& entry : list.items) problems_.Attempt([&] { AddLevel(entry, failText); });

    // The game can be told to play in one of three other orders; all four are the same.
    for (const char* name : {"Game_Level", "Game_Level2", "Game_Level3", "Game_Level4"})
      Write(name, levels_, list.source);
    const Json row{{"id", kPackId},
                   {"packName", pack.Require("name").Text()},
                   {"imagePath", ""},
                   {"unlockCount", 0},
                   {"levelCount", levels_.size()}};
    Write("Game_Pack", Json::array({row}), pack.source);
    for (const auto& [name, language] : kTextTables) {
      Json rows = Json::array();
      // The map is sorted by id, so every language lists the same ids in the same order.
      for (const auto& [id, text] : texts_) rows.push_back({{"id", id}, {"text", strings_.In(language, *text)}});
      Write(fmt::format("Localization_Text_{}", name), rows, list.source);
    }
    output_.WriteJson("Assets/Adr/Atlas/AllLevelIcon.spriteatlasv2", {{"sprites", icons_}}, list.source);
  }

  void PackShop() {
    const Value& shop = Table("tables/shop.yaml");
    shop.AllowOnly({"2", "3", "4"});
    Json rows = Json::array();
    for (const int id : kShopIds) {
      const Value& row = shop.Require(std::to_string(id));
      row.AllowOnly({"title", "des", "reward", "price"});
      const std::string &title = TextKey(row.Require("title")), &des = row.Require("des").Text();
      const int reward = PositiveInteger(row.Require("reward")), price = PositiveInteger(row.Require("price"));
      rows.push_back({{"id", id}, {"title", title}, {"des", des}, {"reward", reward}, {"price", price}});
    }
    Write("Game_Shop", rows, shop.source);
  }

  void PackSignIn() {
    const Value& days = Table("tables/sign-in.yaml");
    // Seven entries, with each of the days 1 to 7 required below, leave no room for a stray one.
    if (days.items.size() != kSignInDays) throw Problem(days.source, "expected the days 1 to {}", kSignInDays);
    Json rows = Json::array();
    for (int day = 1; day <= kSignInDays; ++day) {
      const int coins = PositiveInteger(days.Require(std::to_string(day)));
      rows.push_back({{"id", day}, {"rewardCount", coins}});
    }
    Write("Game_DailySigin", rows, days.source);
  }

 private:
  const Value& Table(std::string_view path) const {
    const ContentFile* file = content_.Find(path);
    if (!file) throw Problem({path}, "this table is missing");
    return file->yaml;
  }

  // Only the check runs inside the attempt; the key is returned after it and is what goes into the
  // table. The reference points into the given value, not to a copy.
  const std::string& TextKey(const Value& key) {
    problems_.Attempt([&] { strings_.Require(key.Text(), key.source); });
    return key.text;
  }

  void AddLevel(const Value& entry, const std::string& failText) {
    // The key serves both as a number and, unchanged, as the folder's name and the templatePath.
    const int id = Value::Plain(entry.key, entry.source).Integer();
    if (id <= 0 || id > kHighestLevelId) throw Problem(entry.source, "{} is no level id", id);
    const auto require = [&](const char* name) -> const ContentFile& {
      const ContentFile* file = content_.Find(fmt::format("levels/{}/{}", entry.key, name));
      if (!file) throw Problem(entry.source, "level {} has no {}", id, name);
      return *file;
    };
    // Only its presence matters here. Both files are asked for before anything is stored, so a
    // level that lacks one leaves no row, text or icon behind.
    require("template.yaml");
    const ContentFile& texts = require("texts.yaml");

    Json row{{"id", id},
             {"packId", kPackId},
             {"cfgIndex", levels_.size()},
             {"templatePath", entry.key},
             {"failDes", failText},
             {"tipsType", 0},
             {"imagePath", ""}};
    for (size_t i = 0; i < kLevelTexts.size(); ++i) {
      // Set first, so that the column exists even when the texts are broken and the rest is
      // skipped.
      row[kTextColumns[i]] = "";
      if (texts.broken) continue;
      problems_.Attempt([&] {
        const int textId = id * kTextIdsPerLevel + static_cast<int>(i);
        // Stores a pointer into the content, which PackLevels follows later when it writes each
        // language. The column is filled only after the text has been found, so it does not name
        // an id that has no text.
        texts_.emplace(textId, &texts.yaml.Require(kLevelTexts[i]));
        row[kTextColumns[i]] = std::to_string(textId);
      });
    }
    // Added before the picture is asked for, so the row is already in place if that throws.
    levels_.push_back(std::move(row));
    icons_[entry.key] = pictures_.Require(entry);
  }

  // "Game_Shop" goes to Game_ShopCfg.json, with its rows under the single member "game_shop". The
  // lambda takes an unsigned char because tolower is undefined for negative values.
  void Write(const std::string& name, const Json& rows, Source source) {
    std::string member = name;
    std::ranges::transform(member, member.begin(), [](unsigned char c) { return std::tolower(c); });
    output_.WriteJson(fmt::format("Assets/Adr/Config/{}Cfg.json", name), {{member, rows}}, source);
  }

  const Content& content_;
  Pictures& pictures_;
  Texts& strings_;
  Output& output_;
  Problems& problems_;
  // An array from the start, since an empty Json would be written as null and not as an empty
  // list.
  Json levels_ = Json::array();
  std::map<std::string, std::string> icons_;
  std::map<int, const Value*> texts_;
};

}  // namespace

void PackTables(const Content& content, Pictures& pictures, Texts& texts, Output& output, Problems& problems) {
  TablePacker packer(content, pictures, texts, output, problems);
  problems.Attempt([&] { packer.PackLevels(); });
  problems.Attempt([&] { packer.PackShop(); });
  problems.Attempt([&] { packer.PackSignIn(); });
}

}  // namespace Pack
