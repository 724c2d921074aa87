#include "levels/families/FinderLevel.h"

namespace Tolvan {

// Two tails give two stowaways away. The third travels in the magician's hat.
class GameLevel1179 final : public FinderLevel {
 public:
  GameLevel1179() : FinderLevel(3, {{.size = {150, 105}}}) {}

 private:
  void OnFound(Node& pet) override {
    if (Node* tail = Require("Scene/Tails").Find(pet.name)) tail->SetActive(false);
  }
};
REGISTER_COMPONENT(GameLevel1179);

}  // namespace Tolvan
