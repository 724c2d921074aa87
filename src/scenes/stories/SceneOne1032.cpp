#include "engine/ui/Label.h"
#include "mechanics/PropAnswers.h"
#include "scenes/Story.h"
#include "scenes/StoryMedia.h"

namespace Tolvan {

// The boathouse after the storm. The family comes in with the first find and says what they think of each clue in
// bubbles of their own; the cupboard's logbook wants a look before it is taken, and the stuck barrel three taps. The
// canoe and the rest of the boathouse only answer a touch.
class SceneOne1032 final : public SceneObjectBase {
 public:
  SceneOne1032()
      : momBtnNames{"shouji", "gutou",   "laohuajing", "baogao", "suo",    "baozi",
                    "zuowei", "yushang", "guaizhang",  "jiezhi", "huaiyun"},
        girlBtnNames{"sos"},
        sonBtnNames{"baozi"} {}

 private:
  static constexpr float kBubbleSeconds = 2;
  static constexpr int kBarrelTaps = 3;
  static constexpr std::string_view kBubbleLabel = "Obj_text (1)/Txt_dialog";

  static bool Named(const std::vector<std::string>& names, const Node& go) {
    return std::ranges::find(names, go.name) != names.end();
  }

  void InitEvent() override {
    boxImageBtn = Bg<AButton>("images/guimen1");
    boxImageBtn->onClick.Add(this, &SceneOne1032::ClickBox);
    boxImageBtn2 = Bg<AButton>("images/guimen2");
    boxImageBtn2->GetNode().SetActive(false);
    boxImageBtn2->onClick.Add(this, &SceneOne1032::ClickBox2);

    paperBtn = Bg<AButton>("Items/baogao");
    paperBtn->Require<Image>().catchesHits = false;
    paperBtn->onClick.Add(this, &SceneOne1032::ClickPaper);
    paperObj = Require("Top/baogao");
    paperObj->SetActive(false);
    // The open logbook lets the cupboard be seen and tapped beside it, where the logbook glows until it is taken. A tap
    // on the page points there; the cross puts the page away.
    bookGlow = Bg("images/Glow");
    paperObj->Require<AButton>("Close").SetClickCallback(this, &SceneOne1032::PutPageAway);
    paperObj->Require<AButton>("Page").SetClickCallback(this, &SceneOne1032::PointAtBook);

    for (const Ref<AButton>& button : items) {
      const Ref<Node> go = button->GetNode();
      button->onClick.Add(this, [this, go] { ClickAnyBtn(*go); });
    }

    bgObj = Bg("images/bg2");
    bgObj->SetActive(false);
    barrelBtn = Bg<AButton>("Items/gutou");
    barrelBtn->Require<Image>().catchesHits = false;
    barrelImageBtn = Bg<AButton>("images/tong1");
    barrelImageBtn->onClick.Add(this, &SceneOne1032::ClickBarrel);
    barrelImageObj2 = Bg("images/tong2");
    barrelImageObj2->SetActive(false);

    girlTextObj = Bg("images/textframe1");
    girlText = girlTextObj->Require<Label>(kBubbleLabel);
    momTextObj = Bg("images/textframe2");
    momText = momTextObj->Require<Label>(kBubbleLabel);
    sonTextObj = Bg("images/textframe3");
    sonText = sonTextObj->Require<Label>(kBubbleLabel);
    for (Node* bubble : {&*girlTextObj, &*momTextObj, &*sonTextObj}) KeepOverHints(*bubble);

    Rattle(Bg("Props/Canoe"));
    Rattle(Bg("Props/LifeRing"), "story/squeak");
    Rattle(Bg("Props/Window"), "story/ting");
    Rattle(Bg("Props/Rug"), "story/rustle");
    Rattle(Bg("Props/TopShelf"), "story/ting");
    Rattle(Bg("Props/LowShelf"), "story/ting");
    Bg<AButton>("Props/Stove").onClick.Add(this, [] { Utils::PlayAudio("story/flame"); });
  }

  void ClickBox() {
    Utils::PlayAudio("story/creak");
    boxImageBtn->GetNode().SetActive(false);
    boxImageBtn2->GetNode().SetActive(true);
  }

  void ClickBox2() {
    Utils::PlayAudio("story/rustle");
    boxImageBtn2->Require<Image>().catchesHits = false;
    paperBtn->Require<Image>().catchesHits = true;
    paperObj->SetActive(true);
    bookGlow->SetActive(true);
  }

  void ClickPaper() {
    PutPageAway();
    bookGlow->SetActive(false);
  }

  void PutPageAway() { paperObj->SetActive(false); }

  void PointAtBook() {
    Utils::PlayAudio("story/nudge");
    if (!Tweens::IsTweening(*bookGlow)) PropAnswers::Swing(*bookGlow);
  }

  void ClickBarrel() {
    if (++clickBarrelCount < kBarrelTaps) return Utils::PlayAudio("story/knock");
    Utils::PlayAudio("story/boing");
    barrelBtn->Require<Image>().catchesHits = true;
    barrelImageObj2->SetActive(true);
    barrelImageBtn->GetNode().SetActive(false);
  }

  // After the find of a clue, once: the family comes in, and whoever has something to say about it says it.
  void ClickAnyBtn(Node& go) {
    bgObj->SetActive(true);
    if (Named(momBtnNames, go)) {
      if (momTextObj->IsActive()) CancelCalls(&SceneOne1032::CloseMomTextObj);
      Say(*momTextObj, *momText, go, 0);
      CallLater(&SceneOne1032::CloseMomTextObj, kBubbleSeconds);
    }
    if (Named(sonBtnNames, go)) {
      curGo = go;
      CallLater(&SceneOne1032::ShowSonText, kBubbleSeconds);
    }
    if (Named(girlBtnNames, go)) {
      if (girlTextObj->IsActive()) CancelCalls(&SceneOne1032::CloseGirlTextObj);
      Say(*girlTextObj, *girlText, go, 0);
      CallLater(&SceneOne1032::CloseGirlTextObj, kBubbleSeconds);
    }
  }

  void ShowSonText() {
    if (!curGo) return;
    if (sonTextObj->IsActive()) CancelCalls(&SceneOne1032::CloseSonTextObj);
    Say(*sonTextObj, *sonText, *curGo, 1);
    CallLater(&SceneOne1032::CloseSonTextObj, kBubbleSeconds);
  }

  // The clue's line of that index, in the player's language, in a bubble. A clue without that line says nothing.
  static void Say(Node& bubble, Label& text, const Node& go, size_t index) {
    const auto* clue = go.Get<clueItem>();
    if (!clue || index >= clue->dialogueGroup.size()) {
      Log::Error("{} has no line {} for its bubble", go.Describe(), index);
      return;
    }
    bubble.SetActive(true);
    ShowStoryText(text, clue->dialogueGroup[index]);
  }

  void CloseMomTextObj() { momTextObj->SetActive(false); }
  void CloseSonTextObj() { sonTextObj->SetActive(false); }
  void CloseGirlTextObj() { girlTextObj->SetActive(false); }

  Ref<AButton> boxImageBtn, boxImageBtn2, paperBtn, barrelImageBtn, barrelBtn;
  Ref<Node> paperObj, bookGlow, barrelImageObj2, bgObj, girlTextObj, momTextObj, sonTextObj, curGo;
  Ref<Label> girlText, momText, sonText;
  int clickBarrelCount = 0;
  std::vector<std::string> momBtnNames, girlBtnNames, sonBtnNames;
};

REGISTER_COMPONENT(SceneOne1032);

}  // namespace Tolvan
