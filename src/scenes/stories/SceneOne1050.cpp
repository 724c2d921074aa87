/*
 * Counts knocks on a door, marking each tap where it fell, and on the last one needed shows the
 * open door, disables the button and reveals the first clue.
 */
#include "core/flow/GameManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "scenes/SceneTouches.h"
#include "scenes/Story.h"

namespace Tolvan {

// The farmhouse door: the third knock swings it open, and something white is just leaving the hall.
class SceneOne1050 final : public SceneObjectBase {
  static constexpr int kKnocksBeforeOpening = 2;
  // The mark sits a little above the finger, so that it is seen.
  static constexpr float kMarkAbove = 0.3f, kMarkSeconds = 0.1f;

  void Init() override {
    SceneObjectBase::Init();
    Obj_kai = Bg("Obj_temp/Obj_kai");
    Obj_qiao = Bg("Obj_temp/Obj_qiao");
    BtnMen = Bg<AButton>("Obj_temp/BtnMen");
    BtnMen->SetClickCallback(this, &SceneOne1050::ClickBtnMen);
  }

  void ClickBtnMen() {
    // Raised before use, so the first knock is 1: it lights child 0 of the row of marks, and the
    // third makes 3 > 2 and opens the door.
    ++count;
    Obj_qiao->SetActive(true);
    const Vec2 tap = TapInWorld();
    Utils::PlayAudio("Level4050/door");
    Obj_qiao->SetPosition({tap.x, tap.y + kMarkAbove});
    // The mark is taken away by a timer, not by the next tap, so it flashes for a tenth of a
    // second.
    CallLater(&SceneOne1050::CloseQiao, kMarkSeconds);
    PropAnswers::Shake(BtnMen->GetNode());
    Node* knocks = Bg("Obj_temp").Find("Knocks");
    if (Node* mark = knocks ? ChildAt(*knocks, static_cast<size_t>(count - 1)) : nullptr) mark->SetActive(true);
    if (count > kKnocksBeforeOpening) {
      if (knocks) knocks->SetActive(false);
      Obj_kai->SetActive(true);
      BtnMen->SetEnabled(false);
      if (Node* inside = ItemAt(0)) Reveal(*inside);
    }
  }

  // Turns the pointer's screen position into world space through the UI camera, or through the
  // general conversion when there is no game manager or camera.
  static Vec2 TapInWorld() {
    const Vec2 screen = Service<Input>().PointerPosition();
    const GameManager* game = GameManager::Instance();
    const Camera* camera = game ? game->UICamera() : nullptr;
    return camera ? camera->ScreenToWorld(screen) : ScreenToWorld(screen);
  }

  void CloseQiao() { Obj_qiao->SetActive(false); }

  Ref<Node> Obj_kai, Obj_qiao;
  Ref<AButton> BtnMen;
  int count = 0;
};

REGISTER_COMPONENT(SceneOne1050);

}  // namespace Tolvan
