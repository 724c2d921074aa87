/*
 * Fills a level cell and reports taps on it by its index. The icon needs both the level and an
 * atlas that is loaded asynchronously, so UpdateContent and the load callback each call ShowIcon,
 * and whichever comes second sets the picture.
 */
#include "ui/items/LevelItem.h"

#include "core/assets/AdrResManager.h"
#include "core/flow/GameManager.h"
#include "core/localisation/LocalizeUtils.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/AButton.h"

namespace Tolvan {

REGISTER_COMPONENT(LevelItem);

void LevelItem::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("tileColors", &LevelItem::tileColors);
}

void LevelItem::Initialize() {
  Require<AButton>().onClick.Add(this, &LevelItem::OnClick);
  nameLabel = Require<Label>("Sprite2/LabelLevelName");
  iconImg = Require<Image>("Sprite2/Icon");
  tileImg = Require<Image>("Sprite2/Tile");
  completeObj = Require("Sprite2/Complete");
  playObj = Require("Sprite2/BtnPlay");
  unlockedObj = Require("Sprite2/Unlocked");

  const auto keep = [this](std::shared_ptr<SpriteAtlas> atlas) {
    spriteAtlas = std::move(atlas);
    ShowIcon();
  };
  AdrResManager::LoadAssetAsync<SpriteAtlas>("Assets/Adr/Atlas/AllLevelIcon.spriteatlasv2", {this, keep});
}

// Cells are reused for other levels, so text, icon and all the state marks are set anew each time.
// A level without a config row gets an empty title.
void LevelItem::UpdateContent(LevelData& level) {
  levelData = level;
  const Game_LevelCfg* row = level.Cfg();
  nameLabel->SetText(row ? LocalizeUtils::GetLocalizeText(row->title, GameManager::curLanguage()) : "");
  // The colours repeat along the list: with three of them, index 7 takes colour 1.
  if (!tileColors.empty()) tileImg->color = tileColors[Index % tileColors.size()];
  ShowIcon();
  completeObj->SetActive(level.levelState == LevelState::Complete);
  playObj->SetActive(level.levelState == LevelState::UnPlay);
  unlockedObj->SetActive(level.levelState == LevelState::Locked);
}

void LevelItem::ShowIcon() {
  if (!spriteAtlas || !levelData) return;
  // Icons are named by level id; "icon_temp" stands in for a level that has none.
  const auto own = spriteAtlas->GetSprite(std::to_string(levelData->Id));
  iconImg->sprite = own ? own : spriteAtlas->GetSprite("icon_temp");
}

// A locked level plays its lock animation, but the tap is still reported, so the listener has to
// check the state itself.
void LevelItem::OnClick() {
  if (levelData->levelState == LevelState::Locked) unlockedObj->Require<ClipAnimation>("aniLock").Play();
  context->OnCellClicked(Index);
}

}  // namespace Tolvan
