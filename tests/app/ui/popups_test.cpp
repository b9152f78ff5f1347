/*
 * Exercises the popup stack through a real view framework: sorting order, dimming, pooling,
 * waiting and closing. Tests open `Sample` popups and the shared connect popup, advance frames
 * with the driver, and then check the stack, the blend and the count of close callbacks. Creating
 * a popup does not show it yet; that takes a later frame, and several tests act in the gap between
 * the two.
 */
#include <gmock/gmock.h>

#include "app/common/views/notice_popup.h"
#include "app/common/views/reward_slots.h"
#include "app/foundation/event_service.h"
#include "app/foundation/input_service.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_common_popups.h"
#include "app/ui/contracts/i_view_controller.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/view_elements.h"
#include "engine/ui/canvas.h"
#include "tests/app/support/views/test_views.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

// Registered as "Question", the default template of `Sample`. The `Close` button that the tests
// tap is not written here, so it has to come from `Kit/Question`.
constexpr char kQuestion[] = R"({
  "extends": "Kit/Question", "with": {"title": "Next", "no": "iosPushPopup_Later", "picture": "UI/HeartCracked"},
  "//Description": {"Label": "Leave now and you lose a life."}
})";

// Puts many kit widgets on one popup for the screenshots. The first test finds `Rewards` by its
// name and fills it, so that name has to stay.
constexpr char kWholeKit[] = R"({
  "extends": "Kit/Popup", "with": {"title": "Next", "height": 1560},
  "//Content": {
    "/Rewards": {"extends": "Kit/RewardRows", "anchor": "top"},
    "/Caption": {"extends": "Kit/Caption", "with": {"text": "Score"}, "pos": [0, 140], "size": [400, 60]},
    "/Bar": {"extends": "Kit/ProgressBar", "with": {"value": 0.6}, "pos": [0, 70]},
    "/Coins": {"extends": "Kit/Counter", "with": {"text": "1,250"}, "pos": [-190, -50]},
    "/Toggle": {"extends": "Kit/Toggle", "pos": [90, -50]},
    "/Gear": {"extends": "Kit/RoundButton", "pos": [290, -50], "/Badge": {"extends": "Kit/Badge", "pos": [50, -44]}},
    "/Buy": {"extends": "Kit/PriceButton", "with": {"key": "Next", "price": "90"}, "pos": [0, -220]},
    "/Video": {"extends": "Kit/IconButton", "with": {"text": "Free"}, "pos": [0, -400]},
    "/Quit": {"extends": "Kit/ButtonRed", "with": {"text": "Quit"}, "pos": [-190, -580], "size": [350, 160]},
    "/Gold": {"extends": "Kit/ButtonGold", "with": {"text": "Claim"}, "pos": [190, -580], "size": [350, 160]}
  }
})";

// The stack tells popups apart by class.
template <int>
struct Sample : Popup<> {
    // Every sample has the type REWARD whatever its number, so announcements do not tell samples
    // apart.
    explicit Sample(ICarViews& views, std::string_view name = "Question", bool dims = true)
        : Popup(views, kPooledPrefab, PopupType::REWARD, name), dims(dims) {}

    bool ShowBlend() const override { return dims; }
    bool HoldsBackPopups() const override { return holdsBack; }
    bool LeavesForLevel() const override { return leavesForLevel; }
    void OnPopupShown() override {
        // Wired each time the popup is shown; a template used with `Sample` therefore needs a
        // `Close` node with a button.
        CloseOnClick(Go().Search("Close").template Get<Button>());
        if (closesAtOnce) Close();
    }

    bool dims;
    // Read while the popup is being shown, so a test has to set it after `Create` and before the
    // next frame.
    bool closesAtOnce = false;
    bool holdsBack = false;
    bool leavesForLevel = false;
};

int OrderOf(Node node) {
    return node.Require<Canvas>()->SortingOrder();
}

// The view framework is complete before this constructor's body runs, and the templates are
// registered before any test body can create a popup from them. GoogleTest makes a new fixture for
// each test, so `closed` starts at 0 each time.
struct Popups : testing::Test, TestViews {
    Popups() {
        driver.GetRuntime().Templates().Add("Question", kQuestion);
        driver.GetRuntime().Templates().Add("WholeKit", kWholeKit);
    }

    ICommonPopups& common = views.Popups().Common();
    Node blend = views.CarView().Blend().Go();
    int closed = 0;
    // Captures the fixture, so it can be given to several popups and counts the closings of all of
    // them together.
    Callback countClose = [this] { ++closed; };
};

TEST_F(Popups, ThreeStackAndOnlyTheTopOneCanBeTapped) {
    std::vector<PopupType> announced;
    services.EventService().AddListener<PopupChangeEvent>(
        services.Life(), [&](const PopupChangeEvent& event) { announced.push_back(event.type); });

    const Node kit = popups.Create<Sample<1>>("WholeKit")->Go();
    kit.Search("Rewards").GetOrAdd<RewardRowsReferences>()->SetupSlots(
        MakeRewards({"COIN", "REWIND", "CLEAN", "POLICE", "SPRAYER"}, {250, 1, 2, 3, 1}),
        services.SpriteFactoryService(), services.TranslationService());
    // Created and active, but not shown until a frame has run.
    EXPECT_FALSE(popups.Active()->IsShown());
    Screenshot("popups_1");
    const Node question = popups.Create<Sample<2>>()->Go();
    Screenshot("popups_2");
    const PopupPtr connect = common.ShowConnect(countClose);
    // Asking again while the connect popup is open returns the same popup and drops the new
    // callback, which would fail the test if it ran.
    EXPECT_EQ(common.ShowConnect([] { ADD_FAILURE(); }), connect);
    Screenshot("popups_3");

    // Each popup sorts 100 above the one beneath: 10, 110, 210. The blend lies 2 under the top
    // one, at 208, and so covers the other two.
    EXPECT_THAT((std::vector{OrderOf(kit), OrderOf(question), OrderOf(blend), OrderOf(connect->Go())}),
                ElementsAre(10, 110, 208, 210));
    EXPECT_EQ(driver.Text("ConnectScreen/Title"), "No connection");
    EXPECT_FALSE(driver.CanTap(driver.At("WholeKit/Close")));

    driver.Tap("ConnectScreen/OkButton");
    // The tap only starts the closing. The callback has come by the time the popup beneath has
    // been tapped.
    EXPECT_EQ(closed, 0);
    driver.Tap("Question/Close");
    EXPECT_EQ(closed, 1);
    // Input to the scene stays off while one popup is left, and returns only after the last has
    // gone.
    EXPECT_FALSE(services.InputService().IsActive());
    driver.Tap("WholeKit/Close");
    driver.WaitUntilGone("WholeKit");

    EXPECT_FALSE(blend.ActiveSelf());
    EXPECT_TRUE(services.InputService().IsActive());
    using enum PopupType;
    // Three openings announce their types, and each of the three closings announces NONE, even
    // while other popups remain.
    EXPECT_THAT(announced, ElementsAre(REWARD, REWARD, CONNECT, NONE, NONE, NONE));
}

TEST_F(Popups, APooledPopupComesBackWithItsTemplatesOrderAndNoOldHandlers) {
    popups.Create<Sample<1>>();
    const Node first = common.ShowConnect(countClose)->Go();
    driver.Tap("ConnectScreen/Close");
    driver.Tap("Question/Close");
    driver.WaitUntilGone("Question");

    // The same node comes back from the pool.
    EXPECT_EQ(common.ShowConnect()->Go(), first);
    // The first time it lay above another popup; now it is alone. An order left over from then
    // would be higher than `kLowest`.
    EXPECT_EQ(OrderOf(first), PopupOrder::kLowest);
    driver.Tap("ConnectScreen/Close");
    driver.WaitUntilGone("ConnectScreen");
    // The second showing had no callback, so a count of 2 would mean that the old handler had
    // survived in the pool.
    EXPECT_EQ(closed, 1);
}

TEST_F(Popups, APopupMayOpenItselfAgainAsItCloses) {
    // The inner call runs while the first popup is closing and must yield a popup that can be
    // used. Only that second one carries `countClose`, so two taps end with a count of 1.
    common.ShowConnect([this] { common.ShowConnect(countClose); });
    driver.Tap("ConnectScreen/OkButton");
    driver.Tap("ConnectScreen/OkButton");
    driver.WaitUntil([this] { return closed == 1; });
}

TEST_F(Popups, OneHiddenBeforeItAppearedNeverDoes) {
    // No frame has run since the popup was created, so it is hidden while its appearance is still
    // pending.
    popups.Hide(common.ShowConnect().get());
    driver.Step(3);

    EXPECT_FALSE(driver.IsShown("ConnectScreen"));
    // Hiding also returned the node to the pool, so it has not leaked.
    EXPECT_EQ(services.PrefabService().GetPoolCount("ConnectScreen"), 1);
}

TEST_F(Popups, OneThatClosesAsItAppearsStaysClosed) {
    const auto popup = popups.Create<Sample<1>>();
    popup->closesAtOnce = true;
    driver.Step(2);
    // `Close` ran inside `OnPopupShown`; the rest of the appearance must not switch the buttons on
    // again.
    EXPECT_FALSE(popup->InteractionEnabled());
    driver.WaitUntil([this] { return !popups.Active(); });
}

// A widget that answers late (a video that failed) asks its popup to switch the buttons on again.
TEST_F(Popups, OneThatIsClosingKeepsItsButtonsOff) {
    const auto popup = popups.Create<Sample<1>>();
    driver.Step(2);
    popup->Close();
    popup->EnableButtons();

    EXPECT_TRUE(popup->IsClosing());
    EXPECT_FALSE(popup->InteractionEnabled());
    // Checks the button itself as well, since the popup's own flag could be right while the button
    // still answers.
    EXPECT_FALSE(driver.At("Question/Close").Require<Button>()->Enabled());
    driver.WaitUntil([this] { return !popups.Active(); });
}

TEST_F(Popups, OneClosedBeforeItAppearedStillCallsBack) {
    // `Close` comes before the first frame. The popup is not shown, yet whoever opened it still
    // gets the answer it waits for.
    common.ShowConnect(countClose)->Close();
    driver.Step(2);

    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(driver.IsShown("ConnectScreen"));
}

TEST_F(Popups, OneThatOutlivesThePopupBeneathItIsStillDimmedByTheNext) {
    const PopupPtr first = popups.Create<Sample<1>>();
    const PopupPtr second = popups.Create<Sample<2>>();
    // Leaves `second` alone in the stack at the order it got above `first`. If the next order came
    // from the number of open popups, with 10 and 110 as the first two, the third would get 110
    // again and its blend 108, under `second`.
    popups.Hide(first.get());
    popups.Create<Sample<3>>();

    EXPECT_LT(OrderOf(second->Go()), OrderOf(blend));
}

TEST_F(Popups, TheBlendReturnsForAPopupThatWantsIt) {
    popups.Create<Sample<1>>();
    // The middle popup does not dim, so the blend has to go when it becomes the top one and return
    // for the popup beneath.
    popups.Create<Sample<2>>("Question", false);
    popups.Create<Sample<3>>();
    driver.Step(2);

    popups.Hide(popups.Active().get());
    EXPECT_FALSE(blend.ActiveSelf());
    popups.Hide(popups.Active().get());
    EXPECT_TRUE(blend.ActiveSelf());
    // The blend must also move down, or it would cover the popup that it is meant to lie under.
    EXPECT_EQ(OrderOf(blend), PopupOrder::kBlendUnderLowest);
}

// As a full-screen ad does: what opens meanwhile appears in its order once it has gone, unless it was hidden first.
TEST_F(Popups, OnesShownWhileAnotherHoldsThemBackWaitUntilItHasGone) {
    const auto ad = popups.Create<Sample<1>>("Question", false);
    ad->holdsBack = true;
    const PopupPtr first = popups.Create<Sample<2>>();
    const PopupPtr dropped = popups.Create<Sample<3>>();
    const PopupPtr second = common.ShowConnect(countClose);
    driver.Step(2);
    // Hidden while it waits, so it must be taken out of the waiting ones as well.
    popups.Hide(dropped.get());

    // Those held back are not in the stack yet, and they do not bring up the blend.
    EXPECT_THAT(popups.PopupStack(), ElementsAre(ad));
    EXPECT_FALSE(first->IsShown());
    EXPECT_FALSE(blend.ActiveSelf());

    popups.Hide(ad.get());
    // They enter in the order in which they were opened, without the dropped one.
    EXPECT_THAT(popups.PopupStack(), ElementsAre(first, second));
    EXPECT_FALSE(services.InputService().IsActive());
    driver.Tap("ConnectScreen/OkButton");
    driver.WaitUntilGone("ConnectScreen");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(dropped->IsShown());
}

TEST_F(Popups, AStartingLevelHidesThoseThatLeaveForItEvenWhileTheyWait) {
    // Four popups cover the cases: one that stays, one that leaves, one that holds others back,
    // and one that waits and would leave.
    const auto stays = popups.Create<Sample<1>>();
    const auto leaves = popups.Create<Sample<2>>();
    leaves->leavesForLevel = true;
    const auto ad = popups.Create<Sample<3>>("Question", false);
    ad->holdsBack = true;
    const auto waits = popups.Create<Sample<4>>();
    waits->leavesForLevel = true;
    driver.Step(2);

    popups.HideForLevel();
    // The popup holding the others back stays, since its `leavesForLevel` is false.
    EXPECT_THAT(popups.PopupStack(), ElementsAre(stays, ad));
    EXPECT_FALSE(leaves->IsShown());
    popups.Hide(ad.get());
    // With the hold gone, `waits` would appear now if it had only been removed from the stack.
    EXPECT_THAT(popups.PopupStack(), ElementsAre(stays));
}

// A lesson's bubble stays undimmed while a popup opens over it and closes; the lesson then dims the screen itself.
TEST_F(Popups, TheBlendTheyPutAwayComesBackAtItsOwnOrder) {
    popups.Create<Sample<1>>("Question", false);
    // This popup dims, so it moves the blend to an order of its own; hiding it has to undo that as
    // well as switch the blend off.
    popups.Create<Sample<2>>();
    driver.Step(2);
    popups.Hide(popups.Active().get());

    views.CarView().ShowBlend();
    // -10 is the order the blend has outside the popup stack. An order left from the popup would
    // put it higher.
    EXPECT_EQ(OrderOf(blend), -10);
}

TEST_F(Popups, TheBackKeyClosesTheTopOneUnlessItIsBlocked) {
    IThrobber& throbber = views.Elements().Throbber();
    // Each pair turns on one thing that blocks the back key and turns it off again, so the next
    // round starts unblocked.
    const std::pair<Callback, Callback> blocks[] = {
        {[&] { throbber.Show(); }, [&] { throbber.Hide(); }},
        {[&] { views.CarView().OnTutorialStarted(); }, [&] { views.CarView().OnTutorialFinished(); }},
        {[&] { views.BackPressHandler().SetEnabled(false); }, [&] { views.BackPressHandler().SetEnabled(true); }},
    };
    const PopupPtr beneath = popups.Create<Sample<1>>();
    for (const auto& [block, unblock] : blocks) {
        // Opened anew in each round, because the round before ended by closing it.
        const PopupPtr top = common.ShowConnect();
        block();
        driver.Step(2);
        driver.Press(Key::Escape);
        driver.Run(0.5F);
        // The key had no effect while blocked, and the half second leaves time for a closing that
        // should not have begun.
        EXPECT_EQ(popups.Active(), top);

        unblock();
        driver.Run(0.5F);
        driver.Press(Key::Escape);
        driver.Press(Key::Escape);  // lost on the closing popup
        driver.Run(0.5F);
        // Had the second press passed through the closing popup, `beneath` would have closed too.
        EXPECT_EQ(popups.Active(), beneath);
    }
}

TEST_F(Popups, TheThrobberCoversAPopupAndLeavesItUsable) {
    IThrobber& throbber = views.Elements().Throbber();
    common.ShowConnect();
    throbber.Show();
    Screenshot("throbber");
    // The popup is still open but cannot be tapped under the throbber.
    EXPECT_FALSE(driver.CanTap(driver.At("ConnectScreen/OkButton")));

    throbber.ForceHide();
    EXPECT_FALSE(throbber.IsActive());
    // The blend still belongs to the popup, so hiding the throbber must not take it away.
    EXPECT_TRUE(blend.ActiveSelf());
    driver.Tap("ConnectScreen/OkButton");
}

}  // namespace
}  // namespace Vantor
