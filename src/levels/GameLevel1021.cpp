#include <limits>

#include "levels/Level.h"
#include "levels/families/FilmedScene.h"
#include "mechanics/drag/FollowDrags.h"

namespace Tolvan {
namespace {

// The buttons lie over the torch. A drag that starts on one of them still moves it.
class DragRelay final : public Component, public DragHandler {
 public:
  Ref<DragItem> target;

 private:
  void OnDrag(const PointerEvent& event) override { target->OnDrag(event); }
};

}  // namespace

// The little ghost wants neither sweets nor the cat: he is afraid of the dark. The torch finds the light switch.
class GameLevel1021 final : public BaseGameMode {
  static constexpr float kFar = std::numeric_limits<float>::max();

  void InitEvent() override {
    m_camera = Require("Camera");
    Finder = Require("Finder");
    offset = Finder->Position() - m_camera->Position();
    UseWorldUnits(Require("Scene"));
    Require("Buttons").Add<DragRelay>().target = Finder->Add<DragItemToPos>();
    WhenTappedInTheLight("gutou", {{-122, -221}, {68, -90}}, &GameLevel1021::Refuse);
    WhenTappedInTheLight("mao", {{-70, -108}, {kFar, kFar}}, &GameLevel1021::Refuse);
    WhenTappedInTheLight("kaiguan", {{-kFar, -237}, {-190, -65}}, &GameLevel1021::SwitchOn);
  }

  void OnFrame() override { m_camera->SetPosition(Finder->Position() - offset); }

  // `lit` holds the torch's positions from which it shines on that thing.
  void WhenTappedInTheLight(const std::string& name, Rect lit, void (GameLevel1021::*act)(const Node&)) {
    AButton& button = Require<AButton>("Buttons/" + name);
    button.SetClickCallback(this, [this, lit, act, thing = Ref(button.GetNode())] {
      if (lit.Contains(Finder->anchoredPosition)) (this->*act)(thing);
    });
  }

  void Refuse(const Node& button) {
    Tweens::Scale(Require("Scene/Items/" + button.name), 0.7f, 0.3f).Loops(2, LoopType::Yoyo);
    ShowWrongAt(button);
  }

  void SwitchOn(const Node& /*button*/) {
    if (!Win()) return;
    Require("state2").SetActive(true);
    Finder->SetActive(false);
    Require("mask").SetActive(false);
    CompleteAfter(1);
  }

  Ref<Node> m_camera, Finder;
  Vec2 offset;
};
REGISTER_COMPONENT(GameLevel1021);

}  // namespace Tolvan
