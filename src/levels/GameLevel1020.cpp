#include "levels/families/StarveTheFireLevel.h"

namespace Tolvan {

// The capybara's bath is too hot, and there is no water to spare: take the logs out from under it.
class GameLevel1020 final : public StarveTheFireLevel {
 public:
  GameLevel1020()
      : StarveTheFireLevel({.fireArea = {{-129, 262}, {134, 506}}, .shrinkSeconds = 0.5f, .dyingSeconds = 0.8f}) {}

 private:
  void OnPulled(Node& log) override {
    Image& image = log.Require<Image>();
    image.catchesHits = false;  // Or it would lie, unseen, over whatever it was dropped on.
    Tweens::Fade(image, 0, 0.5f);
  }

  void OnPutOut() override { Require<SkeletonView>("Bather").Play("relax", true); }
};
REGISTER_COMPONENT(GameLevel1020);

}  // namespace Tolvan
