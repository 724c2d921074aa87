#include "levels/families/LiveJigsawLevel.h"
#include "mechanics/movers/RandomMovers.h"

namespace Tolvan {

// Two pieces are missing from a dish of germs that will not hold still. Each has a twin that is upside down.
class GameLevel1018 final : public LiveJigsawLevel {
 public:
  GameLevel1018() : LiveJigsawLevel({.places = {4, 2, 3, 1}, .tolerance = 15, .tilesToWin = 2}) {}

 private:
  void SetMoving(Node& item) override {
    item.Add<PlayerMove>();
    item.Add<RandomScale>();
  }
};
REGISTER_COMPONENT(GameLevel1018);

}  // namespace Tolvan
