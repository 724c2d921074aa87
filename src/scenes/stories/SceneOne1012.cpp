#include "scenes/KuangItem.h"
#include "scenes/Story.h"

namespace Tolvan {

// Three camera screens of a mountain station. By day each shows two clues; once all seven daytime clues are in, night
// falls, the night-vision switch works, and the screens show who comes for the cocoa.
class SceneOne1012 final : public SceneObjectBase {
 public:
  static void Describe(ClassInfo& info) {
    SceneObjectBase::Describe(info);
    info.Field("idleLine", &SceneOne1012::idleLine);
  }

 private:
  static constexpr int kDaytimeFinds = 7;
  static constexpr size_t kRoomClue = 0, kFirstWindowClue = 1, kLastWindowClue = 10;

  void Init() override {
    SceneObjectBase::Init();
    BtnXuehua = Bg<AButton>("Images/BtnXuehua");
    BtnQiehuan = Bg<AButton>("Images/BtnQiehuan");
    Obj_qiehuan = Bg("Images/Obj_qiehuan");
    Obj_role = Bg("Images/Obj_role");
    Obj_huairen = Bg("Images/Obj_huairen");
    Obj_btns = Bg("Images/Obj_btns");
    Obj_window = Bg("Obj_window");
    BtnBack = Bg<AButton>("BtnBack");

    BtnXuehua->SetClickCallback(this, &SceneOne1012::ClickBtnXuehua);
    BtnQiehuan->SetClickCallback(this, &SceneOne1012::ClickBtnQiehuan);
    BtnBack->SetClickCallback(this, &SceneOne1012::ClickBack);
    for (int i = 0; i < Obj_btns->ChildCount(); ++i)
      if (auto* button = Obj_btns->Child(i).Get<AButton>())
        button->SetClickCallback(this, &SceneOne1012::OpenScene, button->GetNode());
    // By day the switch is greyed over; a tap on it says why it does nothing yet.
    Bg<AButton>("Images/Obj_role/Idle").SetClickCallback(this, [this] {
      Utils::PlayAudio("story/knock");
      Say(idleLine);
    });
    Rattle(Bg("Images/Mug"), "story/ting");
  }

  float DelaySwitchScene() override { return 2; }

  void OpenScene(Node& go) {
    // The room's clue, and its frame, would lie over the view.
    if (Node* room = ItemAt(kRoomClue)) {
      Conceal(*room);
      SetFrame(*room, false);
    }
    const std::string& name = go.name;
    if (name == "anniu1") {
      Open(0);
      if (isChange)
        ShowClues(7);
      else
        ShowClues(1, 2);
    } else if (name == "anniu2") {
      Open(1);
      if (isChange)
        ShowClues(8, 9);
      else
        ShowClues(3, 4);
    } else if (name == "anniu3") {
      Open(2);
      if (isChange)
        ShowClues(10);
      else
        ShowClues(5, 6);
    }
  }

  // Reveals the clues of the open view, and frames those already found.
  void ShowClues(size_t first, std::optional<size_t> second = {}) {
    Node* go1 = ItemAt(first);
    Node* go2 = second ? ItemAt(*second) : nullptr;
    for (Node* item : {go1, go2})
      if (item) Reveal(*item);
    OpenKuang(go1, go2);
  }

  void Open(int index) {
    if (Node* window = ChildAt(*Obj_window, index))
      if (Node* view = ChildAt(*window, isChange ? 1 : 0)) view->SetActive(true);
    BtnBack->GetNode().SetActive(true);
  }

  // A found clue has handed its icon and name to the bar, and kept only its frame.
  static bool IsFound(const Node& item) { return item.ChildCount() <= 1; }

  static void OpenKuang(Node* go1, Node* go2) {
    for (Node* item : {go1, go2})
      if (item && IsFound(*item)) SetFrame(*item, true);
  }

  void ClickBack() {
    BtnBack->GetNode().SetActive(false);
    Node* room = ItemAt(kRoomClue);
    if (room) {
      Reveal(*room);
      SetFrame(*room, room->Get<KuangItem>() || (IsFound(*room) && FoundCount() != kDaytimeFinds));
    }
    for (int i = 0; i < Obj_window->ChildCount(); ++i)
      for (int view = 0; view < 2; ++view)
        if (Node* node = ChildAt(Obj_window->Child(i), view)) node->SetActive(false);
    CloseAll();
    if (FoundCount() != kDaytimeFinds) return;
    if (Obj_role->IsActive()) Utils::PlayAudio("Level4012/nightfall");
    Obj_role->SetActive(false);
    BtnQiehuan->SetEnabled(true);
    if (room && !room->Get<KuangItem>()) SetFrame(*room, false);
  }

  // A clue whose hint is blinking keeps its frame.
  void CloseAll() {
    for (size_t i = kFirstWindowClue; i <= kLastWindowClue; ++i) {
      Node* item = ItemAt(i);
      if (!item) continue;
      Conceal(*item);
      if (!item->Get<KuangItem>()) SetFrame(*item, false);
    }
  }

  static void SetFrame(Node& item, bool shown) {
    if (Node* kuang = item.Find("kuang")) kuang->SetActive(shown);
  }

  void ClickBtnXuehua() { RunRoutine(PlayAni()); }

  Routine PlayAni() {
    BtnXuehua->GetNode().SetActive(false);
    co_await Seconds(0.1f);
    BtnXuehua->GetNode().SetActive(true);
    co_await Seconds(0.1f);
    BtnXuehua->GetNode().SetActive(false);
    BtnXuehua->SetEnabled(false);
  }

  void ClickBtnQiehuan() {
    Utils::PlayAudio("story/switch");
    RunRoutine(PlayChangeAni());
  }

  Routine PlayChangeAni() {
    Obj_qiehuan->SetActive(true);
    co_await Seconds(0.1f);
    Obj_qiehuan->SetActive(false);
    co_await Seconds(0.1f);
    Obj_qiehuan->SetActive(true);
    isChange = true;
    BtnQiehuan->SetEnabled(false);
  }

  void OnSceneComplete() override {
    SceneObjectBase::OnSceneComplete();
    for (size_t i = kFirstWindowClue; i <= kLastWindowClue; ++i)
      if (Node* item = ItemAt(i)) {
        Conceal(*item);
        SetFrame(*item, false);
      }
    CallLater(&SceneOne1012::Over, 1.5f);
  }

  void Over() {
    Obj_window->SetActive(false);
    BtnBack->GetNode().SetActive(false);
    CallLater(&SceneOne1012::ShowDuihua, 0.5f);
  }

  void ShowDuihua() {
    Utils::PlayAudio("Level4012/yeti");
    Obj_huairen->SetActive(true);
    Node& bubble = Bg("Images/Obj_duihua");
    KeepOverHints(bubble);
    bubble.SetActive(true);
  }

  // Said by the idle switch.
  std::string idleLine;
  Ref<AButton> BtnXuehua, BtnQiehuan, BtnBack;
  Ref<Node> Obj_qiehuan, Obj_role, Obj_huairen, Obj_btns, Obj_window;
  bool isChange = false;
};

REGISTER_COMPONENT(SceneOne1012);

}  // namespace Tolvan
