#include "core/assets/HeldAssets.h"
#include "engine/scene/Template.h"
#include "levels/Level.h"
#include "mechanics/stickmen/Traps.h"

namespace Tolvan {

// Icicles above and a snowball from the side: draw a shelter that keeps both snowmen whole for five seconds. The play
// is in a physics scene of its own, which is made afresh for every attempt.
class GameLevel1209 final : public BaseGameMode {
 public:
  static void Describe(ClassInfo& info) {
    BaseGameMode::Describe(info);
    info.Field("game3DName", &GameLevel1209::game3DName);
  }

  void OnResetLevel() override {
    BaseGameMode::OnResetLevel();
    Publish(EventId_LevelReset);
    if (!game3Dobj) return;
    game3Dobj->Destroy();
    LoadScene();
  }

 private:
  void InitEvent() override {
    LoadScene();
    Subscribe(EventId_FinishDrawPath, &GameLevel1209::StartGame);
    Subscribe(EventId_LevelResultWrong, &GameLevel1209::GameWrong);
    World::Current().On(Phase::Layout, {this, &GameLevel1209::CarryScene});
  }

  void LoadScene() {
    GetNode().GetOrAdd<HeldAssets>().Load<Template>("Assets/Adr/Template/Level3D/" + game3DName + ".template",
                                                    {this, &GameLevel1209::PlaceScene});
  }

  void PlaceScene(const std::shared_ptr<Template>& scene) {
    game3Dobj = scene->Instantiate();
    game3Dobj->name = game3DName;
    OnInitFinish();
  }

  // The scene is no child of the page, yet has to slide in and out with it.
  void CarryScene() {
    if (game3Dobj) game3Dobj->SetPosition(GetNode().Position());
  }

  void StartGame() {
    OnGameEnd();
    CallLater(&GameLevel1209::OnGameComplete, 5);
  }

  // The line vanishes with the win, so what lies on its roof must not fall on the winners.
  void OnGameComplete() override {
    BaseGameMode::OnGameComplete();
    for (BaseTrapItem* trap : game3Dobj->GetInChildren<BaseTrapItem>()) trap->GetNode().SetActive(false);
  }

  // Only the first loss of an attempt counts, and none after the win.
  void GameWrong() {
    if (!IsCallPending(&GameLevel1209::OnGameComplete)) return;
    CancelCalls(&GameLevel1209::OnGameComplete);
    ShowWrong({.then = {this, [this] { CallLater(&GameLevel1209::OnResetLevel, 1); }}});
  }

  std::string game3DName = "3D_Level1209";
};
REGISTER_COMPONENT(GameLevel1209);

}  // namespace Tolvan
