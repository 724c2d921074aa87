/*
 * Turns taps on four spots of one picture into changed artwork and revealed clues. Three of them
 * share Open, which hides the tapped button and so works once, while the quilt's button stays and
 * can be tapped again. Skeletons under Obj_ani go by child position: 1 and 0 loop from the start,
 * 2 after the quilt is first tapped.
 */
#include "scenes/Story.h"

namespace Tolvan {

// The camper van: the cabinet, the bin and the washroom each hide a clue, and the lump in the quilt is the culprit.
class SceneOne1027 final : public SceneObjectBase {
  void Init() override {
    SceneObjectBase::Init();
    Obj_beizi1 = Bg("images/Obj_beizi1");
    BtnBeizi = Obj_beizi1->Require<AButton>();
    Obj_beizi = Bg("images/Obj_beizi");
    Obj_guizi = Bg("images/Obj_guizi");
    Obj_laji = Bg("images/Obj_laji");
    Obj_matong = Bg("images/Obj_matong");
    BtnGui = Bg<AButton>("images/BtnGui");
    BtnLaji = Bg<AButton>("images/BtnLaji");
    BtnMatong = Bg<AButton>("images/BtnMatong");
    Obj_ani = Bg("Obj_ani");

    BtnGui->SetClickCallback(this, &SceneOne1027::ClickBtnGui);
    BtnLaji->SetClickCallback(this, &SceneOne1027::ClickBtnLaji);
    BtnMatong->SetClickCallback(this, &SceneOne1027::ClickBtnMatong);
    BtnBeizi->SetClickCallback(this, &SceneOne1027::ClickBeizi);
    for (size_t child : {1, 0}) Loop(child);
  }

  void ClickBtnGui() { Open(*Obj_guizi, *BtnGui, 7, "story/creak"); }
  void ClickBtnLaji() { Open(*Obj_laji, *BtnLaji, 2, "story/knock"); }
  void ClickBtnMatong() { Open(*Obj_matong, *BtnMatong, 1, "story/creak"); }

  // Every tap throws the quilt back again, and wakes the sleeper again.
  void ClickBeizi() {
    Utils::PlayAudio("story/rustle");
    Utils::PlayAudio("Level4027/bleat");
    Obj_beizi->SetActive(true);
    if (Node* item = ItemAt(8)) Reveal(*item);
    if (Node* pup = ChildAt(*Obj_ani, 2)) {
      pup->SetActive(true);
      Loop(2);
    }
  }

  // The item number is a position in the scene's clue list, so it must change if that list is
  // reordered. A position without an item skips the reveal, but the artwork has changed by then.
  void Open(Node& opened, AButton& closed, size_t item, std::string_view sound) {
    Utils::PlayAudio(sound);
    opened.SetActive(true);
    closed.GetNode().SetActive(false);
    if (Node* clue = ItemAt(item)) Reveal(*clue);
  }

  void Loop(size_t child) {
    // A missing child is passed over, but a child that is there needs a SkeletonView.
    if (Node* node = ChildAt(*Obj_ani, child)) node->Require<SkeletonView>().Play("animation", true);
  }

  Ref<Node> Obj_beizi1, Obj_beizi, Obj_guizi, Obj_laji, Obj_matong, Obj_ani;
  Ref<AButton> BtnBeizi, BtnGui, BtnLaji, BtnMatong;
};

REGISTER_COMPONENT(SceneOne1027);

}  // namespace Tolvan
