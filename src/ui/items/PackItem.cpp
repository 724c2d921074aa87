/*
 * Fills a pack cell: name, progress, level range, mascot, lock and background. UpdateContent
 * stores the pack first, because the helpers read it from `data`, and Theme turns its index into
 * the number that picks colour, mascot and background alike.
 */
#include "ui/items/PackItem.h"

#include <algorithm>
#include <array>

#include "core/assets/AdrResManager.h"
#include "core/config/GlobalConfig.h"
#include "core/flow/GameManager.h"
#include "core/localisation/LabelLocalize.h"
#include "core/save/DataSaveManager.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/animation/SkeletonView.h"
#include "engine/ui/Image.h"
#include "ui/framework/AButton.h"

namespace Tolvan {
namespace {

// Indexed by Theme, which clamps to this array's size, so MascotNames must have at least as many
// entries.
constexpr std::array NameColors{"#1e5e0f", "#185a76", "#7a551b", "#643910", "#932020", "#8c1474", "#1c59a5"};
constexpr std::array MascotNames{"1_teacher_SkeletonAsset",    "2_homework_SkeletonAsset", "3_skateboard_SkeletonAsset",
                                 "4_experiment_SkeletonAsset", "5_sport_SkeletonAsset",    "6_rocket_SkeletonAsset",
                                 "7_draw_SkeletonAsset"};
constexpr char atlasPath[] = "Atlas/LevelPage.spriteatlasv2";

template <class... Args>
std::string Translated(const std::string& key, Args... args) {
  // The format string is known only at run time, so a translation whose placeholders don't match
  // the arguments throws instead of failing to compile.
  return fmt::format(fmt::runtime(LabelLocalize::Translate(key)), args...);
}

bool IsUnlocked(const PackData& pack) { return GameManager::Levels()->IsPackUnlock(pack); }

}  // namespace

REGISTER_COMPONENT(PackItem);

void PackItem::Initialize() { Require<AButton>().onClick.Add(this, &PackItem::OnTap); }

void PackItem::UpdateContent(PackData& pack) {
  data = pack;
  // ShowLock and the name read the config row, so a pack without one goes no further.
  if (!pack.Cfg()) return;
  Require<Label>("Sprite2/LabelLevelName")
      .SetText(fmt::format("<{0}>{1}</color>", NameColors[Theme()], pack.Cfg()->packName));
  Require<Label>("Sprite2/LabelCount").SetText(fmt::format("{}/{}", pack.completeLevelCount, pack.levelCount));
  Require<Label>("Sprite2/LevelCountLabel").SetText(LevelRangeText());
  ShowMascot();
  ShowLock();
  ShowBackground();
}

// Packs past the last theme share it: index 9 gives 6, and so "bg_theme07".
int PackItem::Theme() const { return std::clamp<int>(data->index, 0, NameColors.size() - 1); }

std::string PackItem::LevelRangeText() const {
  // Equal counts mean finished, which includes a pack with no levels at all.
  if (data->completeLevelCount == data->levelCount) return Translated("Finished");
  const auto levels = GameManager::Levels()->GetLevelList(data);
  if (levels.empty()) return fmt::format("{}-{}", data->completeLevelCount, data->levelCount);
  // Config indices start at 0 and players see numbers from 1, so a pack from index 20 to 39 reads
  // 21-40.
  const auto number = [](const LevelData* level) { return level->Cfg() ? level->Cfg()->cfgIndex + 1 : 0; };
  return Translated("Lv.{0}-{1}", number(levels.front()), number(levels.back()));
}

void PackItem::ShowMascot() {
  const auto mascot = Assets::Load<Template>(std::string("UIBones/") + MascotNames[Theme()]);
  if (!mascot) return;
  Node& holder = Require("Sprite2/LevelImage");
  if (Node* old = holder.Find("SkeletonView")) old->Destroy();
  Node& figure = mascot->Instantiate(&holder);
  // The fixed name is how the next update finds this figure and removes it; without it, mascots
  // would pile up in a reused cell.
  figure.name = "SkeletonView";
  figure.Require<SkeletonView>().Play("animation", true);
}

void PackItem::ShowLock() {
  const bool unlocked = IsUnlocked(data);
  Require("Sprite2/Unlocked").SetActive(!unlocked);
  Require<AButton>().transition = unlocked ? Button::Transition::Squash : Button::Transition::None;
  if (unlocked) return;
  // Counts completed levels from the save, not those of this pack: 30 needed and 18 done leaves
  // 12.
  const int missing = data->Cfg()->unlockCount - Saved<LevelSaveData>().completeLevelCount;
  Require<Label>("Sprite2/Unlocked/unlockCountLabel").SetText(Translated("Get {0} <sprite=2> to unlock", missing));
}

void PackItem::ShowBackground() {
  if (spriteAtlas) {
    Require<Image>("Sprite2/bg").sprite = spriteAtlas->GetSprite(fmt::format("bg_theme0{}", Theme() + 1));
    return;
  }
  // The background is chosen when the atlas arrives, from the pack held at that moment, so a cell
  // given another pack meanwhile shows the right theme.
  const auto keep = [this](std::shared_ptr<SpriteAtlas> atlas) {
    spriteAtlas = std::move(atlas);
    ShowBackground();
  };
  AdrResManager::LoadAssetAsync<SpriteAtlas>(GlobalConfig::AdrUrl + atlasPath, {this, keep});
}

void PackItem::OnTap() {
  // Reported for locked packs too; the lock animation comes on top of that.
  context->OnCellClicked(Index);
  if (!IsUnlocked(data)) PlayLockAni();
}

void PackItem::PlayLockAni() { Require<ClipAnimation>("Sprite2/Unlocked/AniLock").Play(); }

}  // namespace Tolvan
