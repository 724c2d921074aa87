/*
 * Takes a found item from the picture to the bar. Init stores the slot, the carrier and the scene
 * and marks the item as collected, so it must come before PlayAni. The flight then runs as a
 * routine of the scene: the item goes dark but for its ring, the icon grows at the target, flies
 * to its slot and becomes a button that asks the scene for the item's lines again.
 */
#include "scenes/clueItem.h"

#include "core/config/GlobalConfig.h"
#include "core/flow/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Label.h"
#include "scenes/SceneObjectBase.h"

namespace Tolvan {
namespace {

constexpr float kIconSize = 90;
constexpr float kNameSize = 20, kSmallestNameSize = 12;

// Empty where the label's own font will do.
std::string OutlineFont(LocalizeUtils::Language language) {
  switch (language) {
    case LocalizeUtils::TW:
      return GlobalConfig::FontUrl_TW + "-OUTLINE";
    case LocalizeUtils::KR:
      return GlobalConfig::FontUrl_KR + "_OUTLINE";
    case LocalizeUtils::JP:
      return GlobalConfig::FontUrl_JP + "-OUTLINE";
    default:
      return {};
  }
}

void StyleName(Label& name) {
  if (const auto font = OutlineFont(GameManager::curLanguage()); !font.empty()) name.font = Assets::Load<Font>(font);
  name.outlineColor = Color::Rgb(0x000000);
  name.outlineWidth = 0.6f;
  // Long names shrink from 20 down to 12 at the least.
  name.autoSize = true;
  name.fontSizeMax = kNameSize;
  name.fontSizeMin = kSmallestNameSize;
}

}  // namespace

REGISTER_COMPONENT(clueItem);

void clueItem::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("isNeedShowKuang", &clueItem::isNeedShowKuang);
  info.Field("audioClip", &clueItem::audioClip);
  info.Field("dialogueGroup", &clueItem::dialogueGroup);
  info.Field("foundFrame", &clueItem::foundFrame);
}

void clueItem::Init(Node& bar, int index, Node* target, Node* carrier, SceneObjectBase& finder) {
  Obj_tarpos = bar;
  curIndex = index;
  Target = target;
  par = carrier;
  sourcePar = GetNode().Parent();
  scene = finder;
  collected = true;
}

// The scene runs the flight, because a story step may hide the item meanwhile.
void clueItem::PlayAni() { scene->RunRoutine(PlayAnimation()); }

Routine clueItem::PlayAnimation() {
  const Ref<clueItem> self = this;
  // Held from the start, because Present moves the icon to the carrier, where Require would no
  // longer find it.
  const Ref<Node> icon = Require("icon");
  LeavePicture();
  Present(icon);
  // Present's tweens end after 0.3 seconds at most, so the icon rests for about 0.5 before it
  // flies; the 0.2 below is the length of FlyToSlot's tweens.
  co_await Seconds(0.8f);
  self->FlyToSlot(icon);
  co_await Seconds(0.2f);
  self->SettleInBar(icon);
}

void clueItem::LeavePicture() {
  Node& item = GetNode();
  // Left on, it could undo the scale set below.
  if (auto* animator = Find<Animator>()) animator->SetEnabled(false);
  Require<AButton>().SetEnabled(false);
  Require<Image>().SetEnabled(false);
  item.scale = Vec2{1};
  Require("icon").SetActive(true);
  // The ring stays behind, ticked, where the item was.
  if (auto* frame = Find<Image>("kuang")) {
    frame->GetNode().scale = Vec2{1};
    frame->GetNode().SetActive(true);
    frame->catchesHits = false;
    if (foundFrame) frame->sprite = foundFrame;
    frame->GetNode().SetWorldAngle(0);
  }
}

void clueItem::Present(Node& icon) {
  // An icon without a picture of its own borrows the item's.
  if (auto& picture = icon.Require<Image>(); !picture.sprite) picture.sprite = Require<Image>().sprite;
  if (par)
    icon.SetParent(par.Get());
  else
    Log::Error("{} has no Obj_par to carry a found item", scene->GetNode().Describe());
  icon.SetSize(Vec2{kIconSize});
  Tweens::Scale(icon, 1.5f, 0.2f);
  Tweens::Rotate(icon, 0, 0.2f);  // It may have lain aslant in the picture.
  if (Target) Tweens::Move(icon, Target->Position(), 0.3f).OnComplete({this, &clueItem::Glow});
}

void clueItem::Glow() {
  Node& light = Target->Require("Obj_light");
  light.SetActive(true);
  Tweens::Scale(light, 1.5f, 0.3f);
  light.Require<ClipAnimation>().Play();
}

void clueItem::FlyToSlot(Node& icon) {
  if (Target) {
    Node& light = Target->Require("Obj_light");
    // A running tween would overwrite the scale reset below, from which the next Glow grows to
    // 1.5.
    Tweens::Kill(light);
    light.SetActive(false);
    light.scale = Vec2{1};
  }
  Tweens::Scale(icon, 0.6f, 0.2f);
  // Slots start at 0: a bar with 5 takes curIndex 0 to 4, while 5 is logged and its icon hidden.
  if (curIndex < Obj_tarpos->ChildCount()) {
    Tweens::Move(icon, Obj_tarpos->Child(curIndex).Position(), 0.2f);
  } else {
    Log::Error("the found-item bar has no slot left for {}", GetNode().Describe());
    icon.SetActive(false);
  }
}

void clueItem::SettleInBar(Node& icon) {
  Node& name = Require("name");
  name.SetActive(true);
  name.Require<Label>().fontSize = kNameSize;
  if (!Target) return;

  icon.SetParent(Target.Get());
  // Puts the item back if it was given another parent since Init.
  if (GetNode().Parent() != sourcePar.Get()) GetNode().SetParent(sourcePar.Get());
  name.SetParent(&icon, false);
  // The icon arrives at 0.6 and the name now hangs from it, so both are reset; the name then sits
  // 45 units down, half the icon's size.
  name.scale = icon.scale = Vec2{1};
  name.anchoredPosition = {0, -kIconSize / 2};
  StyleName(name.Require<Label>());
  icon.Require<Image>().catchesHits = true;
  icon.Add<AButton>().SetClickCallback(this, [this] { Publish(EventId_OpenDesText, this); });
}

}  // namespace Tolvan
