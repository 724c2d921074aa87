/*
 * Drives the page stack through taps and direct calls and checks which pages are shown, where they
 * stand and what the stack holds. Many tests act in the middle of a page switch: a short wait
 * stops inside the slide, and Settle() lets it finish before the final state is read. Failures to
 * build a page are expected as logged errors, which errors.Take() collects for comparison.
 */
#include "support/PagesTest.h"
#include "ui/popups/PopupData.h"

namespace Tolvan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using UIManagerTest = PagesTest;

TEST_F(UIManagerTest, StartUpReachesTheHomePageInFewFrames) {
  EXPECT_THAT(Stack(), ElementsAre("UIHomePage"));
  EXPECT_TRUE(IsShown("UITopBar"));
  EXPECT_LE(World::Current().Frame(), 24);
}

TEST_F(UIManagerTest, PagesSlideSideBySideWithInputBlockedAndBackTheOtherWay) {
  Play("tap BtnPlay");
  // A quarter of a second falls inside the slide, so both pages are on the move and input is still
  // blocked.
  Game().Wait(0.25f);
  const auto x = [&](const char* page) { return NodeOf(page).LocalPosition().x; };
  EXPECT_LT(x("UIHomePage"), -100);
  // The incoming page keeps a distance of 1000 from the outgoing one, so they don't overlap.
  EXPECT_NEAR(x("UILevelSelectPage") - x("UIHomePage"), 1000, 1);
  EXPECT_TRUE(EventSystem::IsBlocked());
  Settle();
  EXPECT_FALSE(IsShown("UIHomePage"));

  Play("tap Content/#0 then wait 1 then tap BtnReturn then wait 0.25");
  // Going back, the page that leaves moves to the right and the one below it in the stack comes in
  // from the left.
  EXPECT_GT(x("UIPlayGamePage"), 100);
  EXPECT_LT(x("UILevelSelectPage"), 0);
  EXPECT_THAT(Ui().FindView(IdOf("UILevelSelectPage"))->Data().As<int>(), testing::Pointee(2));

  Play("tap BtnReturn then expect touchable BtnSetting");
  Settle();
  EXPECT_THAT(Stack(), ElementsAre("UIHomePage"));
  EXPECT_EQ(NodeOf("UIHomePage").LocalPosition(), Vec2(0));
}

TEST_F(UIManagerTest, APushDuringASwitchLeavesOnlyThePushedPage) {
  Play("tap BtnPlay then tap BtnReturn");
  // The first round pushes a page that has no part in the running switch, the second the very page
  // that is sliding out.
  for (const char* pushed : {"UILevelSelectPage", "UIShopPage"}) {
    SCOPED_TRACE(pushed);
    Play("tap BtnShop");
    Settle();
    Ui().PopView();
    // The pop is still under way after 0.2 seconds, so the push below interrupts it.
    Game().Wait(0.2f);
    Ui().PushView(IdOf(pushed));
    Settle();

    for (std::string_view page : {"UIHomePage", "UILevelSelectPage", "UIShopPage"})
      EXPECT_EQ(IsShown(page), page == pushed) << page;
    EXPECT_EQ(NodeOf(pushed).LocalPosition(), Vec2(0));
    EXPECT_THAT(Stack(), ElementsAre("UIHomePage", pushed));
    Ui().PopView();
    Settle();
  }
}

TEST_F(UIManagerTest, RepeatedRequestsMakeOneEntryAndTheLastDataWins) {
  const int grid = IdOf("UILevelSelectPage");
  int attached = 0;
  // The second push comes before the first has settled. It must update the data of the waiting
  // entry and not add another.
  for (int data : {1, 2}) Ui().PushView(grid, PageData::Of(data), {this, [&] { ++attached; }});
  Settle();
  EXPECT_THAT(Ui().FindView(grid)->Data().As<int>(), testing::Pointee(2));

  Ui().PushView(grid, PageData::Of(3), {this, [&] { ++attached; }});
  Settle();
  // Three requests were made with a callback each, but the page was attached once, so one callback
  // ran.
  EXPECT_EQ(attached, 1);
  EXPECT_THAT(Stack(), ElementsAre("UIHomePage", "UILevelSelectPage"));
}

TEST_F(UIManagerTest, TheOverlayLiesRightBelowAPopupWhoseHostIsDestroyedOnClose) {
  Play("tap BtnSetting");
  Settle();
  // The Ref turns false when its node is destroyed, which is how the test sees that the host was
  // not merely hidden.
  const Ref<Node> host = NodeOf("UIPopup");
  const Node& overlay = Ui().uiLayer.panelBlack;
  EXPECT_TRUE(overlay.IsActive());
  // Being the sibling directly before the host, the overlay is drawn over the pages but under the
  // popup.
  EXPECT_EQ(overlay.SiblingIndex(), host->SiblingIndex() - 1);

  Play("tap BtnReturn");
  Settle();
  EXPECT_FALSE(host);
  EXPECT_FALSE(overlay.IsActive());
  EXPECT_THAT(Stack(), ElementsAre("UIHomePage"));
}

TEST_F(UIManagerTest, ARequestDuringAnExitOpensAfterIt) {
  Play("tap BtnSetting then tap BtnReturn");
  const Ref<Node> leaving = NodeOf("UIPopup");
  // The old host is still sliding out or fading here, so the new popup has to wait for a host of
  // its own.
  OpenPopup(PopupRequest("PopupSetting", "設置"));
  Settle();
  EXPECT_FALSE(leaving);
  EXPECT_THAT(Stack(), ElementsAre("UIHomePage", "UIPopupPage"));
}

TEST_F(UIManagerTest, APageThatCannotBeMadeIsLoggedAndTheGameGoesOn) {
  Ui().PushView(IdOf("NoSuchPage"));
  EXPECT_THAT(errors.Take(), ElementsAre("Error None ID = 0"));

  // This refers to the page's data row, not to the view, and is still used after DestroyView
  // below.
  UIData& home = *Ui().FindView(IdOf("UIHomePage"))->UiData;
  // The first name belongs to no class, the second to a class that is a component but not a page.
  for (const char* notAPage : {"Tolvan.Nothing", "Tolvan.AButton"}) {
    // The existing view has to go first, or the push could show it again without reading the
    // changed class name.
    Ui().ClearViewStack();
    Ui().DestroyView(home.ID);
    home.ClassName = notAPage;
    Ui().PushView(home.ID);
    Settle();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(notAPage)));
  }
  home.ClassName = "Tolvan.UIHomePage";
  Ui().PushView(home.ID);
  Play("expect touchable BtnPlay");
}

TEST_F(UIManagerTest, AMissingPageOrCellTemplateLeavesTheHomePageUsable) {
  // The level page is loaded before the assets are lost, so there it is the cell template that
  // fails and not the page.
  Ui().PreloadView(IdOf("UILevelSelectPage"));
  LoseAssets();
  for (const auto& [button, missing] : {std::pair{"BtnShop", "UIShopPage"}, {"BtnPlay", "LevelItem"}}) {
    Play(fmt::format("tap {} then tap BtnReturn", button));
    Settle();
    EXPECT_THAT(errors.Take(), Contains(HasSubstr(missing)));
    EXPECT_THAT(Stack(), ElementsAre("UIHomePage"));
  }
}

TEST_F(UIManagerTest, ShowViewReplacesTheSolePageWithinTheCall) {
  const int play = IdOf("UIPlayGamePage");
  Ui().ShowView(play, &LevelAt(0));
  // No frame runs between the call and these checks, so the swap can't rely on an animation.
  EXPECT_TRUE(Ui().IsShowView(play));
  EXPECT_FALSE(IsShown("UIHomePage"));

  Publish(EventId_PlayLevelData, LevelAt(0));
  Settle();
  // The id passed here is the page that stays open.
  Ui().CloseAllView(IdOf("UITopBar"));
  EXPECT_FALSE(Ui().IsShowView(play));
  EXPECT_TRUE(IsShown("UITopBar"));
}

}  // namespace
}  // namespace Tolvan
