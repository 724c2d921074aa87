#include "scenes/GameLevel4001.h"

#include "core/Utils.h"
#include "core/audio/AudioManager.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "scenes/KuangItem.h"
#include "scenes/SceneObjectBase.h"
#include "scenes/StoryMedia.h"

namespace Tolvan {
namespace {

// The bar is this full from the start, so that it never looks empty.
constexpr float kHeadStart = 0.1f;
// Later than the stop that the level before this one has just sent.
constexpr float kMusicDelay = 0.1f;

// A scene that waits for its turn stays active and in place, so that it can wire and measure its nodes, behind a mask
// without any area.
void SetWaiting(Node& scene, bool waiting) {
  scene.sizeDelta = Vec2{0};
  scene.opacity = waiting ? 0 : 1;
  scene.GetOrAdd<Mask>().SetEnabled(waiting);
}

}  // namespace

REGISTER_COMPONENT(GameLevel4001);

void GameLevel4001::Describe(ClassInfo& info) {
  BaseGameMode::Describe(info);
  info.Field("music", &GameLevel4001::music);
  info.Field("introClip", &GameLevel4001::introClip);
}

void GameLevel4001::InitEvent() {
  Obj_progress = Require("Obj_progress");
  SceneTrans = Require("Obj_scene");
  Obj_mask = Require("Obj_mask");
  // The intro's curtain stays over the answer's blinking frames, which it follows in the tree.
  SceneObjectBase::KeepOverHints(*Obj_mask);
  Obj_tarpos = Require("Obj_tarpos");
  sl_progress = Require("sl_progress");
  Txt_destion = Obj_mask->Require<Label>("Txt_des");
  sceneCount = SceneTrans->ChildCount();
  if (!music.empty()) CallLater([this] { PlayStoryMusic(music); }, kMusicDelay);

  for (Node* node : SceneTrans->Children()) {
    if (node->SiblingIndex() > 0) SetWaiting(*node, true);
    if (auto* scene = node->Get<SceneObjectBase>()) scene->Init();
  }
  SpreadMarks();
  RefreshProgress();
  RefreshItemGrid();
  RunRoutine(PlayMaskAni());
  if (auto* scene = CurrentScene()) scene->ExcuteOtherEvent();
}

void GameLevel4001::DestroyView() {
  BaseGameMode::DestroyView();
  CancelCalls();
  Utils::StopAudio();
  Utils::StopBgAudio();
  // That message is passed over while effects are switched off, and the music must not outlast its story.
  if (auto* audio = AudioManager::Existing()) audio->StopBgAudio();
}

SceneObjectBase* GameLevel4001::CurrentScene() const {
  return isLastLevel() ? nullptr : SceneTrans->Child(curSceneIndex).Get<SceneObjectBase>();
}

void GameLevel4001::SetScene() {
  if (isLastLevel()) return;
  if (auto* scene = CurrentScene()) scene->DestoryScene();
  SwitchScene();
}

void GameLevel4001::SwitchScene() {
  ++curSceneIndex;
  if (isLastLevel()) {
    OnGameEnd();
    return OnGameComplete();
  }
  if (auto* scene = CurrentScene()) scene->ExcuteOtherEvent();
  RefreshProgress();
  RunRoutine(PlayMaskAni());
  Node& next = SceneTrans->Child(curSceneIndex);
  SetWaiting(next, false);
  next.SetActive(true);
  SceneTrans->Child(curSceneIndex - 1).SetActive(false);
  RefreshItemGrid();
}

// The frame has marks for the longest story; a lone one stands at the end of the bar.
void GameLevel4001::SpreadMarks() {
  for (Node* mark : sl_progress->Children()) {
    const int index = mark->SiblingIndex();
    mark->SetActive(index < sceneCount);
    mark->anchorMin.x = mark->anchorMax.x = sceneCount > 1 ? index / (sceneCount - 1.f) : 1;
  }
}

void GameLevel4001::RefreshProgress() {
  const float fill = sceneCount > 1 ? curSceneIndex / (sceneCount - 1.f) + kHeadStart : 1;
  Obj_progress->Require<Image>().fillAmount = std::min(fill, 1.f);
  for (int i = 0; i < sceneCount; ++i) {
    const Node& mark = sl_progress->Child(i);
    mark.Child(0).SetActive(true);
    mark.Child(1).SetActive(i <= curSceneIndex);
  }
}

void GameLevel4001::RefreshItemGrid() {
  const SceneObjectBase* scene = CurrentScene();
  for (Node* slot : Obj_tarpos->Children()) slot->SetActive(!scene || slot->SiblingIndex() < scene->itemsCount);
  Obj_tarpos->Require<GridLayoutGroup>().SetEnabled(true);
  CallLater(&GameLevel4001::SetEnable, 0.02f);
}

// A found item flies to its slot's position, which has to be the centre.
void GameLevel4001::SetEnable() {
  for (Node* slot : Obj_tarpos->Children()) slot->pivot = slot->anchorMin = slot->anchorMax = Vec2{0.5f};
}

Routine GameLevel4001::PlayMaskAni() {
  const Ref<SceneObjectBase> scene = CurrentScene();
  Obj_mask->SetActive(static_cast<bool>(scene));
  if (!scene) co_return;
  Tweens::Kill(*Obj_mask);
  Obj_mask->opacity = 1;
  Obj_mask->Require<Image>().catchesHits = true;

  if (const auto clip = SceneObjectBase::CheckAudio(scene->audioClip ? scene->audioClip : introClip)) {
    Utils::PlayAudioOnTemplate(clip);
    audioTime = clip->Length();
  }
  Txt_destion->GetNode().SetActive(true);
  ShowStoryText(Txt_destion, scene->des);
  Txt_destion->fontSize = 30;
  // The words stand from the first frame, with the full bar: a card that shows a bar and no words reads as stuck.
  Txt_destion->color = Color::Rgb(0xffffff);
  const float hold = 0.3f + audioTime + 1;
  Image* timer = Obj_mask->Find<Image>("Timer/Fill");
  if (timer) {
    Tweens::Kill(*timer);
    timer->fillAmount = 1;
    Tweens::Fill(*timer, 0, hold).Ease(Ease::Linear);
  }
  co_await Seconds(hold);

  // The room shows through from the first frame of the lift, so from then on it takes the taps, and the card fades as
  // one, bar and all.
  Obj_mask->Require<Image>().catchesHits = false;
  Tweens::Fade(*Obj_mask, 0, 0.5f);
  co_await Seconds(0.5f);

  Obj_mask->SetActive(false);
  Obj_mask->opacity = 1;
  Obj_mask->Require<Image>().catchesHits = true;
}

void GameLevel4001::OnShowAnswer() {
  if (isLastLevel() || std::exchange(isOpenTips, true)) return;
  PlayTips();
}

// A found item has taken its name along to the bar.
void GameLevel4001::PlayTips() {
  const Node* itemRoot = SceneTrans->Child(curSceneIndex).Find(SceneObjectBase::kItemRoot);
  if (!itemRoot) return;
  for (Node* item : itemRoot->Children())
    if (item->Find("name") && item->Find("kuang")) item->GetOrAdd<KuangItem>().PlayTipsAni();
}

}  // namespace Tolvan
