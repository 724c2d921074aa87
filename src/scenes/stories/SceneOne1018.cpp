#include <array>
#include <string_view>

#include "scenes/Story.h"

namespace Tolvan {

// Room 8 is put right one find at a time: every clue tidies the corner it lay in.
class SceneOne1018 final : public SceneObjectBase {
  static constexpr std::string_view kProps = "Obj_temp/";
  static constexpr float kPuffSeconds = 1;

  // What a find changes in the room: props put away, and the tidy one, if any, that takes their place.
  struct Tidy {
    std::string_view away, alsoAway, comes;
  };
  static constexpr std::array<Tidy, 10> kTidies{{
      {"Obj_chuangdan2", "Obj_chuangdan1", ""},
      {"Obj_guizi", "", ""},
      {"Obj_zhaopian", "", ""},
      {"Obj_kongtiao1", "", "Obj_kongtiao2"},
      {"Obj_gou", "", ""},
      {"Obj_xiong1", "", "Obj_xiong2"},
      {"Obj_youzi1", "", "Obj_youzi2"},
      {"Obj_matong1", "", "Obj_matong2"},
      {"Obj_dasao1", "", "Obj_dasao2"},
      {"Obj_qiqiang1", "", "Obj_qiqiang2"},
  }};

  void Init() override {
    SceneObjectBase::Init();
    BtnChuangdan = Prop("BtnChuangdan");
    BtnChuangdan->Require<AButton>().SetClickCallback(this, &SceneOne1018::LiftSheet);
    for (size_t i = 0; i < kTidies.size(); ++i)
      if (Node* clue = ItemAt(i)) clue->Require<AButton>().onClick.Add(this, [this, i] { TidyUp(kTidies[i]); });
  }

  Node& Prop(std::string_view name) const { return Bg(std::string(kProps) + std::string(name)); }

  void LiftSheet() {
    Utils::PlayAudio("story/rustle");
    Prop("Obj_chuangdan2").SetActive(true);
    BtnChuangdan->SetActive(false);
    if (Node* starfish = ItemAt(0)) Reveal(*starfish);
  }

  void TidyUp(const Tidy& tidy) {
    for (std::string_view away : {tidy.away, tidy.alsoAway})
      if (!away.empty()) Prop(away).SetActive(false);
    if (tidy.comes.empty()) return;
    Node& comes = Prop(tidy.comes);
    comes.SetActive(true);
    // The air conditioner's last breath fades; the others stay.
    if (tidy.comes == "Obj_kongtiao2") Tweens::Fade(comes.Require<Image>(), 0, kPuffSeconds);
  }

  Ref<Node> BtnChuangdan;
};

REGISTER_COMPONENT(SceneOne1018);

}  // namespace Tolvan
