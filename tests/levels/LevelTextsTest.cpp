/*
 * Opens the levels one after another in one language and checks that the labels on the play page,
 * on the tips popup and on the answer popup can be read. The language goes into the options before
 * the test's first call to Game().
 */
#include "core/events/PubSubManager.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace Tolvan {
namespace {

class LevelTextsTest : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  // Shrinking makes nearly any text fit, so fitting is not enough.
  static void ExpectReadable(const Node& root, int level) {
    // A label set at 40 may be shown at 25 but not at 23.
    constexpr float kLeastShareOfItsSize = 0.6f;
    for (const Label* label : root.GetInChildren<Label>())
      EXPECT_TRUE(!label->Overflows() && label->ShownFontSize() >= kLeastShareOfItsSize * label->fontSize)
          << "level " << level << ": \"" << label->Text() << "\" is too long for " << label->GetNode().Describe();
  }
};

TEST_P(LevelTextsTest, EveryLevelsTextsCanBeRead) {
  options.language = GetParam();
  for (int id : Game().LevelIds()) {
    Game().OpenLevel(id);
    ExpectReadable(*Game().Page("UIPlayGamePage"), id);
    for (EventId popup : {EventId_ShowTips, EventId_ShowAnswer}) {
      Publish(popup);
      Game().Wait(1);
      // The page is dereferenced next, so a popup that did not open has to end the test here.
      ASSERT_TRUE(Game().Page("UIPopup"));
      ExpectReadable(*Game().Page("UIPopup"), id);
      Play("tap BtnClosed then expect hidden UIPopupPage");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelTextsTest, testing::ValuesIn(Playtest::kLanguages),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Tolvan
