#pragma once

#include <memory>
#include <vector>

#include "core/audio/AudioConfig.h"
#include "core/events/PubSubManager.h"
#include "core/flow/LevelController.h"
#include "core/localisation/LocalizeUtils.h"
#include "core/save/SaveRecords.h"

namespace Engine {
class AudioClip;
class Camera;
class Font;
}  // namespace Engine

namespace Tolvan {

// The root of the game: runs start-up, owns the controllers, and answers the messages that belong to no page.
class GameManager final : public Component {
 public:
  static void Describe(ClassInfo& info);

  // Null until the launch scene is there.
  static GameManager* Instance();
  // The language of this run, and its font, which may be null.
  static LocalizeUtils::Language& curLanguage();
  static std::shared_ptr<Font>& curFont();
  // The level model and the level being played; null while there is none.
  static LevelController* Levels();
  static LevelData* CurrentLevel();

  Node& UIRoot() const { return uiRoot; }
  Camera* UICamera() const { return m_camera.Get(); }
  // Null, and logged, when there is none of that type.
  IController* GetController(ControllerType type) const;
  // Needs the tables and the save records.
  void InitController();
  void PlayAudioLoop(const AudioData& audio);

  Ref<Node> uiRoot;
  Ref<Camera> m_camera;
  Ref<LevelController> levelController;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnFocusChanged(bool focused) override;
  void OnQuit() override;
  void OnDestroy() override { UnRegsiterPubSub(); }

  void RegsiterPubSub();
  void UnRegsiterPubSub() { Unsubscribe(*this); }

  void InitGame();
  void OnInitFont();
  void OnTablesLoaded();
  void RaisePanelLayer();
  void ReceiveQRV();
  void CheckQrv();

  void OnLevelComplete(LevelData* level);
  void OnLevelFail();
  void DelayShowFail();
  void OnShowCoinNotEnough(const Payload& source);
  void ShowRate();

  void OnChangeBGM(bool play);
  void PlayAudio(const std::string& name);
  void PlayAudioOnTemplate(const std::shared_ptr<AudioClip>& clip);
  void PlayLoopAudio(const std::string& name);
  void StopAudio();
  void StopBgAudio();

  std::vector<std::unique_ptr<IController>> controlls;
  // The share of a new player's balance that was given, not earned.
  int startCoins = PlayerSaveData::kStartCoins;
};

}  // namespace Tolvan
