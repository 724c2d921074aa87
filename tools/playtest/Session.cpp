/*
 * Runs the game inside a World of its own and moves it on frame by frame, without waiting for real
 * time. All waiting comes down to Step, which also watches for input that stays blocked, so a
 * stuck game ends in an Error instead of an endless loop. Events from the game keep the counts and
 * the list of sounds that scripts check. The static lookups read the current World through its
 * UIManager.
 */
#include "playtest/Session.h"

#include <algorithm>
#include <utility>

#include "core/flow/GameManager.h"
#include "engine/audio/Mixer.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/UIPlayGamePage.h"

namespace Tolvan::Playtest {
namespace {

constexpr float kLongestBlock = 10;

// Rounds up to whole frames, but forgives a hundredth of a frame, so that float error does not add
// one: 30.000002 frames stay 30, while 30.5 become 31.
int FramesOf(float seconds) { return static_cast<int>(std::ceil(seconds / kFrameTime - 0.01f)); }

SystemLanguage SystemLanguageOf(std::string_view code) {
  if (code == "tw") return SystemLanguage::Chinese;
  if (code == "kr") return SystemLanguage::Korean;
  return code == "jp" ? SystemLanguage::Japanese : SystemLanguage::English;
}

// Goes pack by pack, which is the order that LevelIds promises.
std::vector<LevelData*> AllLevels() {
  std::vector<LevelData*> all;
  for (const auto& pack : GameManager::Levels()->packList)
    for (LevelData* level : GameManager::Levels()->GetLevelList(*pack)) all.push_back(level);
  return all;
}

}  // namespace

Session::Session(SessionOptions options) : options_(std::move(options)) {
  Service<Device>().language = SystemLanguageOf(options_.language);
  Service<Clock>().Set(*ParseTime("2030-01-15 12:00:00"));
  // Added before the game starts, so that the sounds of its opening are recorded as well.
  Service<Mixer>().onStarted.Add(this, [this](const std::string& clip) { soundsHeard.push_back(clip); });
  if (options_.prepare) options_.prepare();
  StartGame(options_.game);
  if (!WaitUntil(IsAtHome, 5)) throw Error("the game did not reach its home page");
  // Subscribed once the home page is reached, so both counts start at zero there.
  Subscribe(EventId_PlayHpCostAnimation, this, [this] { ++crosses; });
  Subscribe(EventId_LevelComplete, this, &Session::CountCompletion);
}

Session::~Session() { MarkGone(); }

void Session::Step(int frames) {
  while (frames-- > 0) {
    options_.step ? options_.step() : world_.Step();
    // Counts blocked frames in a row; a single free frame starts the count again.
    framesBlocked_ = EventSystem::IsBlocked() ? framesBlocked_ + 1 : 0;
    if (framesBlocked_ >= FramesOf(kLongestBlock)) throw Error("input stayed blocked for {} s", kLongestBlock);
  }
}

void Session::CountCompletion() {
  ++completions;
  // Remembers the game mode that completed last. If the same one reports again, the completion is
  // still counted but an error is logged.
  if (Level() && std::exchange(completedLevel_, Level()) == Level()) Log::Error("one play completed a second time");
}

void Session::Wait(float seconds) { Step(FramesOf(seconds)); }

// The condition is checked before the first step and after the last. A wait of two frames makes up
// to three checks and two steps; one of zero seconds checks once.
bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
  for (int frames = FramesOf(seconds); !condition(); Step())
    if (frames-- == 0) return false;
  return true;
}

// Needs no limit of its own, because Step throws when input stays blocked too long.
void Session::WaitForInput() {
  while (EventSystem::IsBlocked()) Step();
}

void Session::Draw() { Service<Renderer>().Draw(); }

void Session::Shot(const std::string& name) {
  // Drawn in any case, so that a picture that cannot be drawn shows in the log.
  if (options_.shotFolder.empty() || !Window::Current()) return Draw();
  std::filesystem::create_directories(options_.shotFolder);
  Service<Renderer>().SaveScreenshot(options_.shotFolder / (options_.shotPrefix + name + ".png"));
}

void Session::OpenLevel(int id) {
  const auto levels = AllLevels();
  if (levels.empty()) throw Error("the level table is empty");
  const auto listed = std::ranges::find(levels, id, &LevelData::Id);
  // A level that is not in the table borrows the entry of the first one.
  LevelData* level = listed == levels.end() ? levels.front() : *listed;

  // A Ref turns null when its node is destroyed, which is how the wait below tells the new level
  // from the one it replaces.
  const Ref<Node> previous = LevelRoot();
  // A page that is open already would not load its stand-in level again.
  if (listed == levels.end() && previous) {
    SwapInUnlistedLevel(id);
    return WaitForInput();
  }
  Publish(EventId_PlayLevelData, level);
  Publish(EventId_TopbarShowReturn);
  // The page that already shows this level is told to refresh; otherwise a new view is pushed.
  if (Level() && Level()->CurLevelData() == level)
    Publish(EventId_RefreshCurrentGame);
  else
    UIManager::instance().PushView(UIConfig::GetId("UIPlayGamePage"), level);
  if (!WaitUntil([&] { return LevelRoot() && !previous; }, 5)) throw Error("level {} did not open", level->Id);
  if (listed == levels.end()) SwapInUnlistedLevel(id);
  // The page slides in for half a second, and the level may give input back before it has arrived.
  WaitUntil([] { return !Page("UIHomePage"); }, 1);
  WaitForInput();
}

// Needs the play page to be shown. Both callers have just seen a level root, which exists only on
// that page.
void Session::SwapInUnlistedLevel(int id) {
  const auto source = Assets::Require<Template>(fmt::format("Assets/Adr/Template/UI/Levels/Level{}", id));
  Page("UIPlayGamePage")->Require<UIPlayGamePage>().PlaceLevel(*source, *AllLevels().front(), false);
}

std::vector<int> Session::LevelIds() const {
  std::vector<int> ids;
  for (const LevelData* level : AllLevels()) ids.push_back(level->Id);
  return ids;
}

Node* Session::LevelRoot() {
  const Node* page = Page("UIPlayGamePage");
  const Node* container = page ? page->Find("GameContainer") : nullptr;
  // Takes the last child of the container, and null if the page is not shown or the container is
  // missing or empty.
  return container && container->ChildCount() > 0 ? &container->Child(container->ChildCount() - 1) : nullptr;
}

bool Session::IsAtHome() { return Page("UIHomePage") && !Page("UILoadingPage") && !EventSystem::IsBlocked(); }

BaseGameMode* Session::Level() { return LevelRoot() ? LevelRoot()->Get<BaseGameMode>() : nullptr; }

Node* Session::Page(std::string_view name) {
  // Without a UIManager no page counts as shown, so this can be asked while the game is still
  // starting.
  const auto* manager = World::Current().FindService<UIManager>();
  const UIBase* page = manager ? manager->FindView(UIConfig::GetId(name)) : nullptr;
  return page && page->GetNode().IsActiveInTree() ? &page->GetNode() : nullptr;
}

}  // namespace Tolvan::Playtest
