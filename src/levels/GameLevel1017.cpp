/*
 * Sets up a jigsaw whose pictures are filmed live, with one camera for each tile and one for the
 * main picture. Each camera is switched on when its texture has loaded, while the base class gets
 * the layout and the number of tiles to win.
 */
#include "core/assets/HeldAssets.h"
#include "engine/render/Camera.h"
#include "levels/families/LiveJigsawLevel.h"
#include "mechanics/movers/SteadyMovers.h"

namespace Tolvan {

// Three pieces are missing from the live picture of a space station. The fourth tile comes from somebody else's ship.
class GameLevel1017 final : public LiveJigsawLevel {
 public:
  GameLevel1017() : LiveJigsawLevel({.places = {1, 2, 3, 4}, .tolerance = 30, .tilesToWin = 3}) {}

 private:
  void InitEvent() override {
    LiveJigsawLevel::InitEvent();
    // For n = 2 this pairs mirror/Camera2 with the asset texture2.renderTexture.
    for (int n = 1; n <= kTiles; ++n) StartFilming(fmt::format("mirror/Camera{}", n), fmt::format("texture{}", n));
    StartFilming("mirror/CameraMain", "MainTexture");
  }

  void SetMoving(Node& item) override {
    item.Add<ReflectMove>();
    item.Add<AutoRocate>().isStart = true;
  }

  void StartFilming(std::string_view cameraPath, std::string_view textureName) {
    const auto film = [camera = Ref(Require<Camera>(cameraPath))](std::shared_ptr<RenderTexture> texture) {
      // The texture is set before the node goes active, so the camera has its target when it
      // starts.
      camera->targetTexture = std::move(texture);
      camera->GetNode().SetActive(true);
    };
    const std::string address = fmt::format("Assets/Art/UI/AllLevel/Level1017/Other/{}.renderTexture", textureName);
    GetNode().GetOrAdd<HeldAssets>().Load<RenderTexture>(address, {this, film});
  }
};
REGISTER_COMPONENT(GameLevel1017);

}  // namespace Tolvan
