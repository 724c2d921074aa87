#include "levels/families/StarveTheFireLevel.h"

namespace Tolvan {

// The dragon's soup is so hot that it burns, but it is not the kind of hot that ice helps: fish out the chillies.
class GameLevel1022 final : public StarveTheFireLevel {
 public:
  GameLevel1022()
      : StarveTheFireLevel({.fireArea = {{-95, 278}, {95, 469}}, .shrinkSeconds = 1, .dyingSeconds = 0.3f}) {}

  static void Describe(ClassInfo& info) {
    BaseGameMode::Describe(info);
    info.Operation("OnClickThis", &GameLevel1022::OnClickThis);
  }

 private:
  void OnClickThis(Node& thing) { ShowWrongAt(thing); }
  void OnPutOut() override { Require<SkeletonView>("Dragon").Play("delighted", true); }
};
REGISTER_COMPONENT(GameLevel1022);

}  // namespace Tolvan
