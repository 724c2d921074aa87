/*
 * Runs the course of one scene. Init looks up the nodes and wires the clue buttons, a tapped clue
 * goes through ClickClueItem to Collect, and the find that reaches itemsCount schedules
 * ChangeScene. The size of haveAddList ties these together: it is the count, the source of the bar
 * slot and the test for completion. Lines go through SayAll, which keeps one routine at a time in
 * DiaCor. Init has to run first, since the other steps use the nodes it stores.
 */
#include "scenes/SceneObjectBase.h"

#include <filesystem>

#include "core/Utils.h"
#include "core/flow/GameManager.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Space.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "mechanics/Buttons.h"
#include "mechanics/drag/DragItem.h"
#include "scenes/CloseUpShade.h"
#include "scenes/GameLevel4001.h"
#include "scenes/KuangItem.h"
#include "scenes/SceneTouches.h"
#include "scenes/StoryMedia.h"

namespace Tolvan {
namespace {

// Seconds between the completing find and ChangeScene; a DelaySwitchScene of 1.5 makes it 3.5.
constexpr float kSwitchDelay = 2;
constexpr float kLineSeconds = 2.02f;

// Empty for the language of the clips in templates.
std::string_view VoiceFolder(LocalizeUtils::Language language) {
  switch (language) {
    case LocalizeUtils::KR:
      return "KR";
    case LocalizeUtils::JP:
      return "JP";
    case LocalizeUtils::EN:
      return "EN";
    default:
      return {};
  }
}

}  // namespace

void SceneObjectBase::Describe(ClassInfo& info) {
  AComponent::Describe(info);
  info.Field("des", &SceneObjectBase::des);
  info.Field("audioClip", &SceneObjectBase::audioClip);
}

std::shared_ptr<AudioClip> SceneObjectBase::CheckAudio(const std::shared_ptr<AudioClip>& clip) {
  const auto folder = VoiceFolder(GameManager::curLanguage());
  if (!clip || folder.empty() || clip->Address().starts_with("Audio/music/")) return clip;
  const LevelData* level = GameManager::CurrentLevel();
  if (!level || !level->Cfg()) return nullptr;
  // Only the file name of the old address is kept: for templatePath 12 in Japanese, a clip ending
  // in "/a.mp3" becomes "Audio_EN/Level12/JP/a.mp3". The first part stays "Audio_EN" for all three
  // folders.
  const auto address = fmt::format("Audio_EN/Level{}/{}/{}", level->Cfg()->templatePath, folder,
                                   std::filesystem::path(clip->Address()).filename().string());
  return Assets::Exists(address) ? Assets::Load<AudioClip>(address) : nullptr;
}

void SceneObjectBase::Init() {
  context = GetNode().GetInParents<GameLevel4001>();
  Obj_tarpos = context->Obj_tarpos;
  Content = Require(kPicture).Parent();
  ItemRoot = Require(kItemRoot);
  items = WireButtons(ItemRoot, {this, &SceneObjectBase::ClickClueItem});
  // Counts direct children, while `items` holds buttons, so the two can differ. An override that
  // needs another total must set it after calling this, or it is overwritten here.
  itemsCount = ItemRoot->ChildCount();
  Obj_text = Require("Obj_text");
  Txt_dialog = Obj_text->Require<Label>("Txt_dialog");
  if (auto* target = Find<Image>("Obj_target")) target->catchesHits = false;
  // These lie over any close-up that the scene's template has added.
  for (const char* name : {"Obj_text", "Obj_target", "Obj_par", "Puff", "Glance"})
    if (Node* node = Find(name)) node->SetAsLastSibling();
  // The close-ups, the line box and all else beside the picture lie over the answer's blinking frames, as they lie over
  // the picture, so that no frame hides their words.
  const Node* view = &Require(kPicture.substr(0, kPicture.find('/')));
  for (Node* node : GetNode().Children())
    if (node != view) KeepOverHints(*node);
  AnswerEveryTouch();
}

// No touch of the scene looks dead: the picture itself answers what nothing on it takes, and a prop that takes taps
// takes a drag too.
void SceneObjectBase::AnswerEveryTouch() {
  auto* picture = Require(kPicture).Get<Image>();
  if (!Find("Puff") || !Find("Glance") || !picture) return;  // A scene made in code, without the template's parts.
  picture->catchesHits = true;
  AnswerTouchesOn(picture->GetNode());
  if (Node* sheet = Find("Shade")) {
    CloseUpShade::ShadeAll(GetNode(), *sheet);
    AnswerTouchesOn(*sheet);
  }
  // Clues and DragItem props are passed over, so a drag on them is not turned into a tap here.
  for (AButton* button : GetNode().GetInChildren<AButton>(true))
    if (!button->Find<clueItem>() && !button->Find<DragItem>()) button->GetNode().GetOrAdd<DragTaps>();
  for (AButton* button : GetNode().GetInChildren<AButton>(true))
    if (IsCloseUpDimmer(button->GetNode(), GetNode())) ReachOverScreen(button->GetNode());
}

// GetOrAdd lets a repeated call for the same layer set up the same component again, instead of
// adding a second one that would answer too.
void SceneObjectBase::AnswerTouchesOn(Node& layer) const {
  Node* puff = Find("Puff");
  Node* glance = Find("Glance");
  if (puff && glance) layer.GetOrAdd<SceneTouches>().Init(*puff, *glance);
}

// The order matters. Whether the finger is on a close-up is measured while the close-ups are still
// active, and the hit test runs after the mask is gone, or it could find the mask instead of the
// prop below. Null entries in the list are skipped.
void SceneObjectBase::PutAway(Node& mask, std::initializer_list<Node*> closeUps) const {
  const Vec2 finger = Service<Input>().PointerPosition();
  const bool onCloseUp = std::ranges::any_of(closeUps, [world = ScreenToWorld(finger)](const Node* closeUp) {
    return closeUp && closeUp->IsActiveInTree() && closeUp->WorldBounds().Contains(world);
  });
  mask.SetActive(false);
  for (Node* closeUp : closeUps)
    if (closeUp) closeUp->SetActive(false);
  if (onCloseUp) return;
  Node* under = HitTest(finger);
  // A hit on a part of a button counts for the button above it, but a hit outside this scene is
  // dropped.
  auto* button = under && under->IsWithin(GetNode()) ? under->GetInParents<AButton>() : nullptr;
  if (button && button->IsRunning() && button->interactable) button->onClick();
}

void SceneObjectBase::ClickClueItem(Node& item) {
  if (std::ranges::count(haveAddList, Ref(item))) return;
  // Recorded before Collect, which takes FoundCount() - 1 as the slot: the first find gets 0.
  haveAddList.emplace_back(item);
  if (auto* hint = item.Get<KuangItem>()) hint->Destroy();
  if (auto* clue = item.Get<clueItem>())
    Collect(*clue);
  else
    Log::Error("{} was found, but is no clue item", item.Describe());

  CheckCondition();
  // The exchange runs only once the count is reached, and lets the switch be scheduled a single
  // time: with itemsCount 5, a sixth find from a close-up is still collected but meets the flag
  // already set.
  if (FoundCount() >= itemsCount && !std::exchange(isComplete, true)) {
    CallLater(&SceneObjectBase::ChangeScene, DelaySwitchScene() + kSwitchDelay);
    OnSceneComplete();
  }
  // Comes after Collect, whose PlayAudio stops the other effects and would cut this sound off.
  Utils::PlayAudio("pass");
}

void SceneObjectBase::Collect(clueItem& clue) {
  if (auto voice = CheckAudio(clue.audioClip)) PlayAudio(std::move(voice));
  clue.Init(Obj_tarpos, FoundCount() - 1, Find("Obj_target"), Find("Obj_par"), *this);
  clue.PlayAni();
  OpenDes(clue);
}

void SceneObjectBase::ChangeScene() {
  context->SetScene();
  context->isOpenTips = false;
  ExcuteEvent();
}

// A tap on a found item in the bar publishes this event. DestoryScene ends the subscription, so
// that a scene left behind does not answer for it.
void SceneObjectBase::ExcuteOtherEvent() { Subscribe(EventId_OpenDesText, &SceneObjectBase::OpenDes); }

void SceneObjectBase::DestoryScene() { Unsubscribe(*this); }

void SceneObjectBase::OpenDes(clueItem& clue) { SayAll(clue.dialogueGroup); }

void SceneObjectBase::Say(std::string line) { SayAll({std::move(line)}); }

void SceneObjectBase::SayAll(std::vector<std::string> lines) {
  if (!GetNode().IsActive()) return;
  // Otherwise two routines would write to the same label in turn, and the older one would hide the
  // box under the newer line.
  StopRoutine(DiaCor);
  DiaCor = RunRoutine(PlayDia(std::move(lines)));
}

// Takes the lines by value, because the routine outlives the call and a reference could dangle
// after the first wait. An empty list just hides the box.
Routine SceneObjectBase::PlayDia(std::vector<std::string> lines) {
  for (const std::string& line : lines) {
    Obj_text->SetActive(true);
    ShowStoryText(Txt_dialog, line);
    co_await Seconds(kLineSeconds);
  }
  Obj_text->SetActive(false);
}

void SceneObjectBase::Reveal(Node& item, bool revealed) {
  const auto* clue = item.Get<clueItem>();
  item.Require<Image>().SetEnabled(revealed && !(clue && clue->IsCollected()));
}

Node* SceneObjectBase::Part(std::string_view path) const {
  Node* node = Find(path);
  if (!node) Log::Error("{} has no \"{}\"", GetNode().Describe(), path);
  return node;
}

Node* SceneObjectBase::ItemAt(size_t index) const {
  if (index < items.size()) return &items[index]->GetNode();
  Log::Error("{} has {} clues, none at {}", GetNode().Describe(), items.size(), index);
  return nullptr;
}

Node* SceneObjectBase::ChildAt(const Node& parent, size_t index) {
  if (index < static_cast<size_t>(parent.ChildCount())) return &parent.Child(static_cast<int>(index));
  Log::Error("{} has no child {}", parent.Describe(), index);
  return nullptr;
}

void SceneObjectBase::KeepOverHints(Node& node) {
  auto& layer = node.GetOrAdd<Canvas>();
  layer.sortingOrder = KuangItem::kLayer;
  layer.sortsHits = false;  // The frames take no taps, and the game's own buttons keep theirs.
}

// Both flags are needed: `interactable` is what PutAway and DragTaps ask, and `catchesHits` lets
// the tap reach what lies below.
void SceneObjectBase::SetTappable(Node& button, bool tappable) {
  button.Require<AButton>().interactable = tappable;
  button.Require<Image>().catchesHits = tappable;
}

void SceneObjectBase::Rattle(Node& prop, std::string sound) {
  prop.Require<AButton>().SetClickCallback(
      this, [prop = Ref<Node>(prop), sound = std::move(sound)] { PropAnswers::Rattle(*prop, sound); });
}

void SceneObjectBase::PlayAudio(std::shared_ptr<AudioClip> clip) {
  Utils::StopAudio();
  Utils::PlayAudioOnTemplate(std::move(clip));
}

void SceneObjectBase::PlayMusicAfter(std::string name, float delay) {
  CallLater([name = std::move(name)] { PlayStoryMusic(name); }, delay);
}

}  // namespace Tolvan
