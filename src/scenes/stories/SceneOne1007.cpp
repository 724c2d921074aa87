#include "scenes/Story.h"

namespace Tolvan {

// Something white haunts the village hall at midnight. The switch by the door shows who has been at the cake.
class SceneOne1007 final : public SceneObjectBase {
  static constexpr float kFlickerStep = 0.2f;
  // The clues that only the light shows: children 4 to 11 of the item root.
  static constexpr int kFirstLitClue = 4, kLitClues = 8;

  void Init() override {
    SceneObjectBase::Init();
    shouji1 = Bg("Images/shouji1");
    guiying = Bg("Images/guiying");
    guiying1 = Bg("Images/guiying1");
    zhezhao = Bg("Images/zhezhao");
    bg1 = Bg("Images/bg1");
    xinniang = Bg("Images/xinniang");
    BtnGui = Clue("guiying").Require<AButton>();
    BtnShouji = Clue("shouji").Require<AButton>();
    Btnkaiguan = Bg<AButton>("Images/Btnkaiguan");
    root = ItemRoot;

    Btnkaiguan->SetClickCallback(this, &SceneOne1007::ClickKaiguan);
    BtnGui->SetClickCallback(this, &SceneOne1007::ClickGui);
    BtnShouji->SetClickCallback(this, &SceneOne1007::ClickShouji);
    for (int i = kFirstLitClue; i < kFirstLitClue + kLitClues; ++i)
      if (Node* item = ChildAt(*root, i)) list.emplace_back(*item);
  }

  void ClickKaiguan() {
    Btnkaiguan->SetEnabled(false);
    Utils::PlayAudio("story/switch");
    Utils::PlayAudio("Level4007/flicker");
    RunRoutine(PlayAni());
  }

  void ClickGui() {
    ClickClueItem(BtnGui->GetNode());
    guiying1->SetActive(true);
    guiying->SetActive(false);
  }

  void ClickShouji() {
    Utils::PlayAudio("Level4007/ring");
    ClickClueItem(BtnShouji->GetNode());
    shouji1->SetActive(true);
  }

  // The old tube lights take two tries to come on.
  Routine PlayAni() {
    zhezhao->SetActive(true);
    co_await Seconds(kFlickerStep);
    zhezhao->SetActive(false);
    co_await Seconds(kFlickerStep);
    zhezhao->SetActive(true);
    co_await Seconds(kFlickerStep);
    zhezhao->SetActive(false);
    bg1->SetActive(true);
    xinniang->SetActive(true);
    SetEnable();
  }

  void SetEnable() {
    for (const Ref<Node>& item : list)
      if (item) Reveal(*item);
  }

  Ref<Node> shouji1, guiying, guiying1, zhezhao, bg1, xinniang;
  Ref<AButton> BtnGui, BtnShouji, Btnkaiguan;
  Ref<Node> root;
  std::vector<Ref<Node>> list;
};

REGISTER_COMPONENT(SceneOne1007);

}  // namespace Tolvan
