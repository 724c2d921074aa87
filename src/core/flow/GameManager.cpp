/*
 * Takes the game from launch to quit, driven mostly by messages from the bus. InitGame shows the
 * loading page and starts loading the tables; OnTablesLoaded then reads the save, builds the
 * controllers and opens the pages, in that order, because the controllers read both tables and
 * save. Level results go on to the level controller, which changes the progress, while the player
 * gets a popup. ReceiveQRV and CheckQrv later fit a new player's coins and level order to the
 * remote configuration.
 */
#include "core/flow/GameManager.h"

#include "bridge/ads/AdManager.h"
#include "bridge/analytics/GameTrackEvent.h"
#include "bridge/analytics/GameTrackEventConfig.h"
#include "bridge/config/QRVConfig.h"
#include "core/audio/AudioManager.h"
#include "core/config/ConfigData.h"
#include "core/config/GlobalConfig.h"
#include "core/flow/DailyController.h"
#include "core/save/Coins.h"
#include "core/save/DataSaveManager.h"
#include "core/save/PrefsDataService.h"
#include "core/utils/TxtFileManager.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "ui/framework/SafeArea.h"
#include "ui/framework/UIConfig.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/PopupData.h"

namespace Tolvan {
namespace {

namespace Tracked = GameTrackEventConfig;

constexpr int kPanelSortingOrder = 2;
constexpr float kRemoteConfigPatience = 3;
constexpr float kFailPopupDelay = 0.5f;

// curLanguage and curFont hand out references into this state, so callers can assign through them;
// the shared pointer keeps the current font alive.
struct GameState : Singleton<GameState> {
  Ref<GameManager> manager;
  LocalizeUtils::Language language = LocalizeUtils::TW;
  std::shared_ptr<Font> font;
};

// Not through the bus: there may be no next frame to deliver the message.
void SaveNow() {
  DataSaveManager::instance().SaveData();
  PrefsDataService::SaveDatas();
}

void OpenWithoutFrame(PopupData request) {
  request.needBg = false;
  OpenPopup(std::move(request));
}

// The sound setting is asked at each call, so a clip requested while it is off is dropped, not
// postponed. PlayAudio passes a loop count of 1 and PlayLoopAudio passes 0.
void PlayClip(const std::string& name, int loopCount) {
  auto& audio = AudioManager::instance();
  if (audio.Sound()) audio.PlayAudio(GlobalConfig::AudioUrl + name, loopCount);
}

}  // namespace

REGISTER_COMPONENT(GameManager);

void GameManager::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("uiRoot", &GameManager::uiRoot);
  info.Field("m_camera", &GameManager::m_camera);
}

// Before the state exists this yields null, and Levels and CurrentLevel pass that null on.
GameManager* GameManager::Instance() {
  const auto* state = GameState::Existing();
  return state ? state->manager.Get() : nullptr;
}

LocalizeUtils::Language& GameManager::curLanguage() { return GameState::instance().language; }

std::shared_ptr<Font>& GameManager::curFont() { return GameState::instance().font; }

LevelController* GameManager::Levels() { return Instance() ? Instance()->levelController.Get() : nullptr; }

LevelData* GameManager::CurrentLevel() { return Levels() ? Levels()->CurrentLevelData.Get() : nullptr; }

IController* GameManager::GetController(ControllerType type) const {
  for (const auto& controller : controlls)
    if (controller->GetControllerType() == type) return controller.get();
  Log::Error("找不到对应类型的控制器=>{}", type == ControllerType::Level ? "Level" : "DailySigin");
  return nullptr;
}

// --- Life.

void GameManager::OnCreate() {
  // The manager is reachable through Instance before it subscribes, and it subscribes here so that
  // the InitGame message from LaunchManager's first frame finds it listening.
  GameState::instance().manager = this;
  GetNode().persistent = true;
  RegsiterPubSub();
}

void GameManager::RegsiterPubSub() {
  Subscribe(EventId_InitGame, this, &GameManager::InitGame);
  Subscribe(EventId_LevelComplete, this, &GameManager::OnLevelComplete);
  Subscribe(EventId_LevelFail, this, &GameManager::OnLevelFail);
  Subscribe(EventId_CoinNotEnough, this, &GameManager::OnShowCoinNotEnough);
  Subscribe(EventId_ChangeBGMState, this, &GameManager::OnChangeBGM);
  Subscribe(EventId_PlayAudio, this, &GameManager::PlayAudio);
  Subscribe(EventId_PlayAudioOnTemplate, this, &GameManager::PlayAudioOnTemplate);
  Subscribe(EventId_StopAudio, this, &GameManager::StopAudio);
  Subscribe(EventId_StopBgAudio, this, &GameManager::StopBgAudio);
  Subscribe(EventId_PlayAudioLoop, this, &GameManager::PlayLoopAudio);
  Subscribe(EventId_ReceiveQRV, this, &GameManager::ReceiveQRV);
  Subscribe(EventId_ShowRate, this, &GameManager::ShowRate);
}

void GameManager::OnFrame() { AdManager::instance().AdUpDate(kFrameTime); }

// A mobile system can end a game in the background without a quit, so losing focus has to save as
// well.
void GameManager::OnFocusChanged(bool focused) {
  if (!focused) SaveNow();
}

void GameManager::OnQuit() {
  SaveNow();
  if (auto& texts = TxtFileManager::instance(); texts.NeedCheck) texts.SaveFile();
}

// --- Start-up.

void GameManager::InitGame() {
  Service<Device>().targetFrameRate = 60;
  Log::Debug("游戏初始化");
  // The UI manager gets its root before the first view is requested, and the loading page is
  // requested before the tables are.
  UIManager::instance().Init(uiRoot);
  UIManager::instance().ShowViewAsync(UIConfig::GetId(UIConfig::UILoadingPage));
  OnInitFont();
  ConfigData::Step1({this, &GameManager::OnTablesLoaded});
}

void GameManager::OnInitFont() {
  using namespace GlobalConfig;
  // The number of the language picks the entry, so this array must keep the order of the enum.
  // Numbers 0 to 3 load a font; 4 or more leaves the current font as it was.
  const std::array fonts{&FontUrl_TW, &FontUrl_KR, &FontUrl_JP, &FontUrl_EN};
  const auto language = static_cast<size_t>(curLanguage());
  if (language < fonts.size()) curFont() = Assets::Load<Font>(*fonts[language]);
}

void GameManager::OnTablesLoaded() {
  DataSaveManager::instance().LoadData();
  AdManager::instance().Init();
  GameTrackEventFactory::Create();
  GameTrackEvent::TrackEvent(Tracked::game_in);
  RunRoutine(QRVConfigData::RequestQRV());
  InitController();
  RaisePanelLayer();
  auto& pages = UIManager::instance();
  pages.ShowViewAsync(UIConfig::GetId(UIConfig::UITopBar));
  pages.PushView(UIConfig::GetId(UIConfig::UIHomePage), {}, {this, [] { Publish(EventId_HideLoading); }});
  AdManager::instance().ShowBanner();
  CallLater(&GameManager::CheckQrv, kRemoteConfigPatience);
}

void GameManager::InitController() {
  auto levels = std::make_unique<LevelController>();
  // Taken before the owner moves into the list; moving a unique_ptr leaves the object where it is,
  // so the reference stays good.
  levelController = *levels;
  controlls.clear();
  controlls.push_back(std::move(levels));
  controlls.push_back(std::make_unique<DailyController>());
  // Both controllers are in the list before either Init runs, so GetController can already find
  // them.
  for (const auto& controller : controlls) controller->Init();
}

// The top bar and the popups lie over whatever a level sorts to the front, and popups bring their own backdrop.
void GameManager::RaisePanelLayer() {
  uiRoot->Require("panel").GetOrAdd<Canvas>().sortingOrder = kPanelSortingOrder;
  Node& overlay = UIManager::instance().uiLayer.panelBlack;
  if (auto* image = overlay.Get<Image>()) image->Destroy();
  // A safe area whose top anchor is 0.95 gives 2 - 0.95 = 1.05, so the overlay reaches as far
  // above 1 as the safe area ends below it.
  if (const auto* safeArea = SafeArea::Instance()) overlay.anchorMax = {1, 2 - safeArea->GetNode().anchorMax.y};
}

void GameManager::ReceiveQRV() {
  auto& player = Saved<PlayerSaveData>();
  const QRVConfigData& remote = QRVConfig::data();
  // Here 0 marks a new player. If 100 coins were given and the answer says 300, 200 are added and
  // startCoins becomes 300, so a second answer of 300 adds 0.
  if (player.isFirstPlay == 0) {
    // The answer may come late: what the player has earned or bought by then stays.
    AddCoins(int64_t{remote.default_coin} - std::exchange(startCoins, remote.default_coin));
    Publish(EventId_CoinsChange, 0);
  }
  QRVConfig::isReceiveQrv() = true;
  if (!QRVConfig::isReceiveTimeOut()) GameTrackEvent::TrackEvent(Tracked::qrv_on);
  // Only the first answer may choose the level order. CheckQrv sets the same flag on a time-out,
  // so a later answer leaves the levels alone.
  if (!std::exchange(player.isChoseLevel, true)) LevelController::ResetLevelCfg(remote.levelRandomIndex);
}

void GameManager::CheckQrv() {
  auto& player = Saved<PlayerSaveData>();
  if (QRVConfig::isReceiveTimeOut()) {
    player.isChoseLevel = true;
    GameTrackEvent::TrackEvent(Tracked::qrv_off);
  }
  if (player.isFirstPlay == 0) player.levelIndex = QRVConfig::data().levelRandomIndex;
  GameTrackEvent::TrackEvent(Tracked::level_order_in, {{"num", player.levelIndex}});
}

// --- Results and popups.

void GameManager::OnLevelComplete(LevelData* level) {
  if (!level) return Log::Error("a completion was reported without its level");
  GameTrackEvent::TrackLevelEvent(Tracked::level_win, level);
  // A popup that fails must not cost the player the win.
  Guarded([] { OpenWithoutFrame(PopupRequest("PopupLevelComplete", "")); });
  // Runs after the event, which is therefore sent while the level still has its state from before
  // the win.
  levelController->OnCompleteLevel(*level);
}

void GameManager::OnLevelFail() {
  if (!CurrentLevel()) return Log::Error("a failure was reported without a current level");
  levelController->OnLevelFail();
  GameTrackEvent::TrackLevelEvent(Tracked::level_fail);
  CallLater(&GameManager::DelayShowFail, kFailPopupDelay);
}

void GameManager::DelayShowFail() { OpenPopup(PopupRequest("PopupLevelFail", "Level Failed!")); }

void GameManager::OnShowCoinNotEnough(const Payload& source) {
  PopupData request = PopupRequest("PopupAddCoins", "GET MORE COINS");
  request.data = source;
  OpenPopup(std::move(request));
}

void GameManager::ShowRate() { OpenWithoutFrame(PopupRequest("PopupRate", " ")); }

// --- Sound.

void GameManager::OnChangeBGM(bool play) {
  auto& audio = AudioManager::instance();
  // Pausing ignores the music setting; starting asks it first, so a player who turned music off
  // hears none.
  if (!play)
    audio.PauseBgAudio(true);
  else if (audio.Music())
    audio.PlayBgAudio(GlobalConfig::AudioUrl + std::string(AudioConfig::BGM), true);
}

void GameManager::PlayAudio(const std::string& name) { PlayClip(name, 1); }

void GameManager::PlayLoopAudio(const std::string& name) { PlayClip(name, 0); }

void GameManager::PlayAudioLoop(const AudioData& audio) { PlayClip(audio.path, audio.loopCount); }

void GameManager::PlayAudioOnTemplate(const std::shared_ptr<AudioClip>& clip) {
  AudioManager::instance().PlayAudio(clip);
}

void GameManager::StopAudio() {
  if (auto& audio = AudioManager::instance(); audio.Sound()) audio.StopAudio();
}

void GameManager::StopBgAudio() {
  if (auto& audio = AudioManager::instance(); audio.Sound()) audio.StopBgAudio();
}

}  // namespace Tolvan
