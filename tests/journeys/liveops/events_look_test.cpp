#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/game/contracts/i_level_popups.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/state/contracts/i_board_service.h"
#include "app/ui/contracts/i_car_screens.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "app/ui/contracts/i_popups_manager.h"
#include "engine/ui/label.h"
#include "tests/journeys/liveops/demo_content.h"
#include "tests/journeys/support/looks.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/journeys/support/popup_cover.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

/// A player on the map of the demo content, where every event runs, in a window of 450 x `height`.
class EventsLook {
public:
    explicit EventsLook(int height) : height_(height), game_(120, {}, {450, height}) {
        UseDemoContent(game_);
        game_.Services().Views().Screens().ShowMenu(SubScreenType::Map);
        game_.Run(2);
    }

    PlayingGame& Game() { return game_; }

    /// Leaves a picture, and holds that every text of `root` that reaches into the window lies wholly in it and is
    /// translated. A text wholly outside belongs to a part scrolled away.
    void Look(std::string_view root, std::string_view name) { Look(game_.At(root), name); }
    void Look(Node node, std::string_view name) {
        game_.Run(1.1F);
        game_.SaveScreenshot(Testing::BuildFolder() / "screenshots" / fmt::format("events_{}_{}.png", height_, name));
        ExpectTextsOnScreen(node, game_.Services().Views().Layers().GetCanvas().WorldRect(), name);
    }

    /// Taps what a bubble belongs to, looks at the bubble, and closes it with the back key, which leaves the screen.
    void LookAtBubble(std::string_view tap, std::string_view bubble, std::string_view root, std::string_view name) {
        game_.Tap(tap);
        game_.WaitFor(bubble);
        Look(root, name);
        game_.Press(Key::Escape);
        game_.WaitUntilGone(bubble);
        EXPECT_TRUE(game_.IsShown(root)) << name;
    }

    /// The popups that the map's entrance brings, each looked at and closed with its own button.
    void LookAtEntrancePopups(std::set<std::string>& seen) {
        IPopupsManager& popups = game_.Services().Views().Popups().Manager();
        for (int tries = 0; tries < 10; ++tries) {
            const PopupPtr popup = popups.Active();
            if (!popup) break;
            const std::string name = popup->Go().Name().substr(0, popup->Go().Name().find('('));
            Look(popup->Go(), name);
            ExpectPopupCoversScreen(game_, name);
            seen.insert(name);
            game_.Press(Key::Escape);
            game_.Run(1);
        }
    }

private:
    int height_;
    PlayingGame game_;
};

TEST(EventsLook, EveryEventScreenAndItsBubblesFromTheMapOnShortAndTallScreens) {
    for (const int height : {800, 1000}) {
        SCOPED_TRACE(height);
        EventsLook look(height);
        PlayingGame& game = look.Game();
        std::set<std::string> intros;
        look.LookAtEntrancePopups(intros);
        look.Look(game.Services().Views().Layers().GetCanvas(), "map");

        // A level's start, over the map with every event's icon and panel.
        game.Services().Views().Popups().Level().ShowLevelStart(game.Services().BoardService().GetBoard(120),
                                                                GameType::RegularGame, {}, {});
        game.WaitFor("PreLevelPopup");
        look.Look("PreLevelPopup", "start");
        ExpectPopupCoversScreen(game, "start", {"ProgressEventButton"});
        game.Press(Key::Escape);
        game.WaitUntilGone("PreLevelPopup");

        // The reward rush: its chest's bubble and its rules.
        game.Tap("RewardRushIcon/Button");
        game.WaitUntil([&] { return game.CanTap(game.At("EventWindow2/Back")); }, "the rush's buttons");
        look.Look("EventWindow2", "rush");
        look.LookAtBubble("EventWindow2/Teaser", "EventWindow2/Bubble/Child", "EventWindow2", "rush_bubble");
        game.Tap("EventWindow2/Information");
        game.WaitFor("RewardRushHowToPlayPopup");
        look.Look("RewardRushHowToPlayPopup", "rush_rules");
        game.Tap("RewardRushHowToPlayPopup/Close");
        game.WaitUntilGone("RewardRushHowToPlayPopup");
        game.Tap("EventWindow2/Back");
        game.WaitUntilGone("EventWindow2");

        // The grand rush: its stages and the bubble of the current one.
        game.Tap("RewardRushExtendedIcon/Button");
        game.WaitFor("RewardRushExtendedStages");
        game.Run(4);
        look.Look("RewardRushExtendedStages", "grand_rush");
        look.LookAtBubble("RewardRushExtendedStage1/YellowBubble", "RewardRushExtendedStage1/Bubble/Child",
                          "RewardRushExtendedStages", "grand_rush_bubble");
        game.Press(Key::Escape);
        game.WaitUntilGone("RewardRushExtendedStages");

        // The island: a chest's bubble of each size, and the top bar's word on the event.
        game.Tap("IconTropicalAdventure/Button");
        game.WaitFor("TropicalAdventureView");
        game.Run(2);
        look.Look("TropicalAdventureView", "island");
        game.Tap("TropicalAdventureView/Chests/Chest1");
        game.WaitFor("TropicalAdventureView/BigBubbles/Bubble1/Child");
        look.Look("TropicalAdventureView", "island_big_bubble");
        game.Tap("TropicalAdventureView/Chests/Chest3");
        game.WaitFor("TropicalAdventureView/SmallBubbles/Bubble3/Child");
        look.Look("TropicalAdventureView", "island_small_bubble");
        game.Tap("TropicalAdventureView/Chests/Chest3");
        game.Tap("TropicalAdventureTopBar/Info");
        game.WaitFor("TropicalAdventureTopBar/InfoBubble/Child");
        look.Look("TropicalAdventureTopBar", "island_info");
        game.Tap("TropicalAdventureTopBar/InfoBubble/Child");
        game.Press(Key::Escape);
        game.WaitUntilGone("TropicalAdventureView");

        // The intros and the end, as the map's entrance and the screens open them.
        ILiveOpsPopups& popups = game.Services().Views().Popups().LiveOps();
        const auto popup = [&](const PopupPtr& shown, std::string_view name) {
            ASSERT_NE(shown, nullptr) << name;
            look.Look(shown->Go(), name);
            ExpectPopupCoversScreen(game, name);
            game.Press(Key::Escape);
            game.Run(1);
        };
        popup(popups.ShowRewardRushIntro(), "rush_intro");
        game.WaitUntil([&] { return game.CanTap(game.At("EventWindow2/Back")); },
                       "the rush, which its intro's back opens");
        game.Tap("EventWindow2/Back");
        game.WaitUntilGone("EventWindow2");
        popup(popups.ShowRewardRushExtendedIntro(), "grand_rush_intro");
        popup(popups.ShowTropicalAdventureIntro(), "island_intro");
        popup(popups.ShowLiveOpsEnd(), "event_end");

        // The prizes that the events pay, the largest of the demo's lists in each.
        const std::vector<Reward> prize =
            MakeRewards({"COIN", "CLEAN", "POLICE", "LIVES_NOLIMIT"}, {500, 1, 1, 3600000});
        for (const char* kind : {"EventYourReward", "EventYourRewardExtended_1v3", "EventYourRewardExtended_2v3",
                                 "EventYourRewardExtended_3v3"})
            popup(game.Services().Views().Popups().Shop().ShowReward(prize, {}, kind), kind);

        // The progress event and the win streak, whose popups the journeys set aside until asked, each taken away by
        // the popups' manager: the streak's rules ignore the back key while their steps appear.
        game.MeetEventPopups();
        ILiveOpsPopups& met = game.Services().Views().Popups().LiveOps();
        IPopupsManager& manager = game.Services().Views().Popups().Manager();
        const auto shut = [&](const PopupPtr& shown, std::string_view name) {
            ASSERT_NE(shown, nullptr) << name;
            game.Run(2.5F);
            look.Look(shown->Go(), name);
            ExpectPopupCoversScreen(game, name);
            manager.Hide(shown.get());
            game.Run(1);
        };
        shut(met.ShowProgressEvent(), "progress");
        shut(met.ShowWinStreakEventPopup({}, WinStreakPopupClickAction::Close), "streak");
        shut(met.ShowWinStreakEventHowToPlayPopup(), "streak_rules");
        shut(met.ShowWinStreakPause({}, false), "streak_pause");
        EXPECT_TRUE(game.CanTap(game.At("RewardRushIcon/Button"))) << "the map takes taps again";
    }
}

}  // namespace
}  // namespace Vantor
