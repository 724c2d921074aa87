#include <array>
#include <string_view>

#include "scenes/SceneTouches.h"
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

  // A part of the mess that answers a tap until it is put right: a hit area over it, the prop that shakes and a sound.
  struct Touch {
    std::string_view area, prop, sound;
  };
  static constexpr std::array<Touch, 3> kTouches{{
      {"Touches/Wardrobe", "Obj_guizi", "story/creak"},
      {"Touches/Toilet", "Obj_matong1", "story/water"},
      {"Touches/AirCon", "Obj_kongtiao1", "Level4018/chill"},
  }};

  void Init() override {
    SceneObjectBase::Init();
    BtnChuangdan = Prop("BtnChuangdan");
    BtnChuangdan->Require<AButton>().SetClickCallback(this, &SceneOne1018::LiftSheet);
    for (size_t i = 0; i < kTidies.size(); ++i)
      if (Node* clue = ItemAt(i)) clue->Require<AButton>().onClick.Add(this, [this, i] { TidyUp(kTidies[i]); });
    for (const Touch& touch : kTouches)
      Bg<AButton>(touch.area).SetClickCallback(this, [this, &touch] { Answer(touch); });
    // Once its cold blast is gone, the air conditioner only beeps.
    Rattle(Bg("Props/AcUnit"), "Level4018/beep");
    Rattle(Bg("Props/Mirror"), "story/ting");
    for (const char* teddy : {"Obj_xiong1", "Obj_xiong2"}) Rattle(Prop(teddy), "story/squeak");
  }

  void Answer(const Touch& touch) {
    Utils::PlayAudio(touch.sound);
    if (Node& prop = Prop(touch.prop); !Tweens::IsTweening(prop)) PropAnswers::Shake(prop);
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
    // What is put right is scenery again.
    for (const Touch& touch : kTouches)
      if (!Prop(touch.prop).IsActive()) Bg(touch.area).SetActive(false);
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
