#include <array>

#include "scenes/Story.h"
#include "scenes/StoryMedia.h"

namespace Tolvan {

// Mira's sitting room. Her hat hides one clue and the note opens large; once five things are found, a candle in Otto's
// lantern puts the room into the dark, and the lantern throws seven more onto the walls and floor.
class SceneOne1049 final : public SceneObjectBase {
  static constexpr int kFindsBeforeDark = 5;
  // The items whose rings would float in the dark: the finds made in the light.
  static constexpr size_t kLitItems = 5;
  static constexpr float kMusicDelay = 4;

  void Init() override {
    SceneObjectBase::Init();
    lightObj = Bg("images/light");
    darkObj = Bg("images/dark");
    candleObj1 = Bg("images/candle1");
    candleObj2 = Bg("images/candle2");
    hatObj = Bg("images/hatDrag");
    hatDown = Bg("images").Find("hatDown");
    girlDarkObj = Bg("images/girlDark");
    girlObj1 = Bg("images/girl1");
    girlObj2 = Bg("images/girl2");
    darkObj->SetActive(false);

    itemFoot1 = Clue("itemFoot1");
    itemFoot2 = Clue("itemFoot2");
    itemGhost1 = Clue("itemGhost1");
    itemGhost2 = Clue("itemGhost2");
    itemPhoto = Clue("itemPhoto");
    itemWord = Clue("itemWord");
    itemWord2 = Clue("itemWord2");
    itemGirl = Clue("itemGirl");
    itemPaper = Clue("itemPaper");
    for (Node* item : ThrownByLantern()) Conceal(*item);
    Conceal(*itemGirl);
    paperBigBtn = Require<AButton>("window/paper");

    candleDragItem1 = candleObj1->Add<DragItem>();
    candleDragItem1->SetOnEndDragListener({this, &SceneOne1049::DropCandle1});
    candleDragItem2 = candleObj2->Add<DragItem>();
    candleDragItem2->SetOnEndDragListener({this, &SceneOne1049::DropCandle2});
    itemPaper->Require<AButton>().onClick.Add(this, &SceneOne1049::ShowPaper);
    paperBigBtn->onClick.Add(this, &SceneOne1049::HidePaper);
    hatDragItem = hatObj->Add<DragItem>();
    hatDragItem->SetOnEndDragListener({this, &SceneOne1049::OnDragHat});
    girlDarkObj->SetActive(false);
    girlObj2->SetActive(false);
    CallLater(&SceneOne1049::PlayAudio, kMusicDelay);
  }

  std::array<Node*, 7> ThrownByLantern() const {
    return {itemFoot1.Get(),  itemFoot2.Get(), itemPhoto.Get(), itemGhost1.Get(),
            itemGhost2.Get(), itemWord.Get(),  itemWord2.Get()};
  }

  void PlayAudio() { PlayStoryMusic("Level4049/marry"); }

  // Wherever the hat is dropped, it is off, and a hat lies where it landed; let go on her head, it lands beside her.
  void OnDragHat() {
    static constexpr Vec2 kHatOnHead{-125, -48}, kHatBeside{-170, -100};
    const Vec2 landed = hatObj->LocalPosition();
    hatObj->SetActive(false);
    if (hatDown) {
      hatDown->SetLocalPosition(glm::distance(landed, kHatOnHead) < 40 ? kHatBeside : landed);
      hatDown->SetActive(true);
    }
    Utils::PlayAudio("story/rustle");
    Reveal(*itemGirl);
    girlObj2->SetActive(true);
    girlObj1->SetActive(false);
  }

  void ShowPaper() { paperBigBtn->GetNode().SetActive(true); }
  void HidePaper() { paperBigBtn->GetNode().SetActive(false); }

  void DropCandle1() { DropCandle(*candleObj1); }
  void DropCandle2() { DropCandle(*candleObj2); }

  // Before five finds the lantern stays cold: the candle sputters and goes back.
  void DropCandle(Node& candle) {
    if (!DragItem::IsInArea(candle, -20, 40, 80, 160)) return;
    if (FoundCount() >= kFindsBeforeDark) return OnDark();
    Utils::PlayAudio("Level4049/sputter");
    if (!Tweens::IsTweening(candle)) Tweens::Rotate(candle, 14, 0.08f).Loops(6, LoopType::Yoyo);
  }

  void OnDark() {
    lightObj->SetActive(false);
    darkObj->SetActive(true);
    for (Node* item : ThrownByLantern()) Reveal(*item);
    candleObj1->SetActive(false);
    candleObj2->SetActive(false);
    girlObj2->SetActive(false);
    girlDarkObj->SetActive(true);
    if (hatDown) hatDown->SetActive(false);  // The dark takes it, with the rest of the lit room.
    PlayStoryMusic("Level4049/bgm6");
    CloseKuang();
  }

  void CloseKuang() {
    for (size_t i = 0; i < kLitItems; ++i) {
      Node* item = ItemAt(i);
      if (Node* ring = item ? item->Find("kuang") : nullptr)
        ring->SetActive(false);
      else if (item)
        Log::Error("{} has no ring to put out", item->Describe());
    }
  }

  Ref<Node> lightObj, darkObj, candleObj1, candleObj2, hatObj, girlDarkObj, girlObj1, girlObj2;
  Ref<Node> itemFoot1, itemFoot2, itemGhost1, itemGhost2, itemPhoto, itemWord, itemWord2, itemGirl, itemPaper;
  Ref<AButton> paperBigBtn;
  Node* hatDown = nullptr;
  Ref<DragItem> candleDragItem1, candleDragItem2, hatDragItem;
};

REGISTER_COMPONENT(SceneOne1049);

}  // namespace Tolvan
