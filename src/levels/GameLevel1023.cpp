#include "core/assets/HeldAssets.h"
#include "core/config/GlobalConfig.h"
#include "engine/render/SpriteAtlas.h"
#include "levels/Level.h"

namespace Tolvan {

// Rowers face backwards, so the boat that seems to trail is winning. A wrong guess deals the boats new numbers.
class GameLevel1023 final : public BaseGameMode {
  void InitEvent() override {
    WireButtons(Require("Buttons"), {this, &GameLevel1023::OnClickThis});
    const auto deal = [this](std::shared_ptr<SpriteAtlas> atlas) {
      spriteAtlas = std::move(atlas);
      InitNum();
    };
    GetNode().Add<HeldAssets>().Load<SpriteAtlas>(GlobalConfig::AdrUrl + "Atlas/Level/Level1023.spriteatlasv2",
                                                  {this, deal});
  }

  void InitNum() {
    m_numList = Utils::RandomSortList<int>({1, 2, 3, 4, 5, 6});
    ShowNumbers(Require("Items"), m_numList);
    RefreshAnwer();
  }

  // The first boat leads. The other two answers are the last boats, which look like the leaders.
  void RefreshAnwer() {
    std::vector anwers{m_numList[4], m_numList[5]};
    rightButton = Random::Int(0, 3);
    anwers.insert(anwers.begin() + rightButton, m_numList[0]);
    ShowNumbers(Require("Buttons"), anwers);
  }

  void ShowNumbers(const Node& holders, const std::vector<int>& numbers) const {
    for (int i = 0; i < holders.ChildCount(); ++i)
      holders.Child(i).Child(0).Require<Image>().sprite = spriteAtlas->GetSprite(std::to_string(numbers.at(i)));
  }

  void OnClickThis(Node& button) {
    if (!spriteAtlas || IsWon()) return;
    if (button.SiblingIndex() != rightButton) {
      ShowWrongAt(button);
      return InitNum();
    }
    Win();
    Require("Finish").SetActive(true);
    ShowRightAndCompleteAt(button);
  }

  std::shared_ptr<SpriteAtlas> spriteAtlas;
  std::vector<int> m_numList;
  int rightButton = 0;
};
REGISTER_COMPONENT(GameLevel1023);

}  // namespace Tolvan
