#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/game/contracts/i_level_popups.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/map/views/map_screen.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/state/contracts/i_board_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "app/ui/popups_manager.h"
#include "engine/ui/image.h"
#include "tests/journeys/liveops/demo_content.h"
#include "tests/journeys/support/finish.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/journeys/support/popup_cover.h"

namespace Vantor {

/// A player at level 120 on the map of the demo content, where every event runs, in a window of 450 x `height`, who
/// opens each event's screens, bubbles and popups from the map and looks at each once it has settled.
class EventsTour {
public:
    /// Looks at what shows of `root`, by the name of the moment.
    using Looker = std::function<void(PlayingGame& game, Node root, std::string_view name)>;

    /// In the device's language, or in `language` if one is given.
    EventsTour(int height, Looker looker, const std::string& language = {})
        : looker_(std::move(looker)),
          game_(SavedPlayer(120, {}),
                [&language](PlayingGame& starting) {
                    if (!language.empty()) starting.Platform().Device().facts.language = language;
                },
                {450, height}) {
        UseDemoContent(game_);
        game_.Views().Screens().ShowMenu(SubScreenType::Map);
        game_.Run(2);
    }

    PlayingGame& Game() { return game_; }

    void Look(std::string_view root, std::string_view name) { Look(game_.At(root), name); }
    void Look(Node node, std::string_view name) {
        game_.Run(1.1F);
        looker_(game_, node, name);
    }

    /// Neither of two parts of a screen covers the other.
    void ExpectApart(std::string_view one, std::string_view other) {
        const Rect a = game_.At(one).WorldRect();
        const Rect b = game_.At(other).WorldRect();
        EXPECT_TRUE(a.Intersection(b).Empty()) << one << " stands on " << other << ": " << a.min.y << ".." << a.max.y
                                               << " over " << b.min.y << ".." << b.max.y;
    }

    /// The track's stands show whole on every screen's shape: no stripe of their seats lies on the window's sides,
    /// where the scenery's picture is cut.
    void ExpectStandsWithinTheWindow(std::string_view name) {
        constexpr Color kSeats[] = {Color::Hex(0xff7a6b), Color::Hex(0xffd04a), Color::Hex(0x6cc6ff)};
        const Engine::Bitmap shot = game_.GetRuntime().Screenshot();
        for (const int x : {0, shot.width - 1}) {
            int cut = 0;
            for (int y = 0; y < shot.height; ++y) {
                const Color pixel = shot.At(x, y);
                cut += std::ranges::any_of(kSeats, [&](const Color seat) {
                    return std::abs(pixel.r - seat.r) + std::abs(pixel.g - seat.g) + std::abs(pixel.b - seat.b) < 0.06F;
                });
            }
            EXPECT_EQ(cut, 0) << name << ": a stand is cut by the window's " << (x == 0 ? "left" : "right") << " side";
        }
    }

    /// The name over each of the map's event icons stands within the icon's width, as wide as the column, and above
    /// its round button.
    void ExpectIconTitlesClear() {
        const Node column = game_.Views().Screens().CarView().LeftIconContainer();
        for (int i = 0; i < column.ChildCount(); ++i) {
            const Node icon = column.Child(i);
            const Node title = icon.Find("Title");
            const Node button = icon.Find("Button");
            const Ref<Label> words = title ? title.Get<Label>() : Ref<Label>();
            if (!icon.ActiveInHierarchy() || !words || !button || words->Text().empty()) continue;
            const Rect text = TextArea(*words);
            const Rect round = button.WorldRect();
            const Rect place = icon.WorldRect();
            EXPECT_TRUE(text.min.x >= place.min.x && text.max.x <= place.max.x && text.min.y >= round.max.y)
                << title.Path() << " \"" << words->Text() << "\" runs past its button: "
                << fmt::format(
                       "the words from {:.2f},{:.2f} to {:.2f},{:.2f}, the button from {:.2f},{:.2f} to {:.2f},{:.2f}",
                       text.min.x, text.min.y, text.max.x, text.max.y, round.min.x, round.min.y, round.max.x,
                       round.max.y);
        }
    }

    /// Each event icon's name plate in the left column stands on its own round button, nearer it than any other icon's
    /// button, and its time pill just below that button, clear of its rim.
    void ExpectIconsGrouped(std::string_view name) {
        const Node column = game_.Views().Screens().CarView().LeftIconContainer();
        std::vector<Rect> buttons;
        for (const Node icon : column.Children()) {
            if (icon.ActiveInHierarchy() && icon.Find("Button")) buttons.push_back(icon.Find("Button").WorldRect());
        }
        const auto apart = [](const Rect& one, const Rect& other) {
            return std::max({0.0F, one.min.y - other.max.y, other.min.y - one.max.y});
        };
        const auto corners = [](const Rect& rect) { return fmt::format("{:.2f}..{:.2f}", rect.min.y, rect.max.y); };
        for (const Node icon : column.Children()) {
            const Node plate = icon.Find("TitlePlate");
            const Node pill = icon.Find("TimePill");
            if (!icon.ActiveInHierarchy() || !plate || !plate.ActiveInHierarchy()) continue;
            const Rect own = icon.Find("Button").WorldRect();
            const Rect title = plate.WorldRect();
            for (const Rect& other : buttons) {
                if (other.min == own.min && other.max == own.max) continue;
                EXPECT_LT(apart(title, own), apart(title, other))
                    << name << ": " << plate.Path() << " at " << corners(title) << " stands as near the button at "
                    << corners(other) << " as its own at " << corners(own);
            }
            if (pill && pill.ActiveInHierarchy())
                EXPECT_TRUE(pill.WorldRect().Intersection(own).Empty())
                    << name << ": " << pill.Path() << " at " << corners(pill.WorldRect())
                    << " lies on its button's rim at " << corners(own);
        }
    }

    /// The button of the player's level on the map, which the map's icons leave in sight.
    std::vector<Node> PlayersButton() {
        MapScreen& map = game_.Views().Get<MapScreen>();
        const Vec2 place = map.Provider().GetButtonPosition(game_.State().playerProgress.Level());
        std::vector<Node> found;
        for (const Node button : map.MapParent().Children()) {
            if (button.ActiveSelf() && button.Name().starts_with("MapLvlSR") &&
                glm::distance(Vec2(button.Position()), place) < 0.01F)
                found.push_back(button);
        }
        EXPECT_EQ(found.size(), 1U) << "the player's level has a button";
        return found;
    }

    /// A title stands wholly on the face of a bar, above its shadow, rather than half on what lies below.
    void ExpectOnTheBar(std::string_view title, std::string_view bar) {
        const float unit = game_.Services().Views().Layers().GetCanvas().WorldRect().Width() / kLayoutWidth;
        const Rect words = game_.At(title).WorldRect();
        Rect face = game_.At(bar).WorldRect();
        face.min.y += kBarShadow * unit;
        EXPECT_TRUE(face.Contains(words))
            << title << " from " << words.min.y / unit << " to " << words.max.y / unit << " stands off the face of "
            << bar << ", from " << face.min.y / unit << " to " << face.max.y / unit;
    }

    /// One part of a screen hides another wholly, standing on it at its size.
    void ExpectOnTopOf(std::string_view one, std::string_view other) {
        const Rect a = game_.At(one).WorldRect();
        const Rect b = game_.At(other).WorldRect();
        EXPECT_LT(glm::length(a.min - b.min) + glm::length(a.max - b.max), 1.0F)
            << one << " at " << a.min.x << "," << a.min.y << ".." << a.max.x << "," << a.max.y << " stands off "
            << other << " at " << b.min.x << "," << b.min.y << ".." << b.max.x << "," << b.max.y;
    }

    /// A bubble is as large as the rewards that it shows, with a narrow rim around them.
    void ExpectHugsItsRewards(std::string_view bubble) {
        const Rect outer = game_.At(bubble).WorldRect();
        Rect held{outer.max, outer.min};
        for (const Ref<Engine::Image>& slot : game_.At(bubble).GetAllInChildren<Engine::Image>()) {
            if (slot->GetSprite().Name() != "UI/Inset") continue;
            held = {glm::min(held.min, slot->GetNode().WorldRect().min),
                    glm::max(held.max, slot->GetNode().WorldRect().max)};
        }
        ASSERT_FALSE(held.Empty()) << bubble << " shows no reward";
        const float unit = game_.Services().Views().Layers().GetCanvas().WorldRect().Width() / kLayoutWidth;
        const Vec2 rim = glm::max(held.min - outer.min, outer.max - held.max) / unit;
        EXPECT_LE(std::max(rim.x, rim.y), kBubbleRim) << bubble << " is sized for more than it holds";
    }

    /// Taps what a bubble belongs to, looks at the bubble, and closes it with the back key, which leaves the screen.
    void LookAtBubble(std::string_view tap, std::string_view bubble, std::string_view root, std::string_view name,
                      const std::function<void()>& check = {}) {
        game_.Tap(tap);
        game_.WaitFor(bubble);
        Look(root, name);
        if (check) check();
        game_.Press(Key::Escape);
        game_.WaitUntilGone(bubble);
        EXPECT_TRUE(game_.IsShown(root)) << name;
    }

    /// The popups that the map's entrance brings, each looked at and closed with its own button.
    void LookAtEntrancePopups(std::set<std::string>& seen) {
        PopupsManager& popups = game_.Views().Popups().Manager();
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

    /// The map with its events, then each event's screens, bubbles, intros, end and prizes, and the popups of the
    /// progress event and the win streak. It ends on the map.
    void Walk() {
        std::set<std::string> intros;
        LookAtEntrancePopups(intros);
        Look(game_.Views().Layers().GetCanvas(), "map");
        ExpectIconTitlesClear();
        ExpectIconsGrouped("map");
        ExpectMapIconPartsApart(game_, "map");
        ExpectMapIconsClear(game_, PlayersButton(), {}, "map");

        // A level's start, over the map with every event's icon and panel.
        game_.Views().Popups().Level().ShowLevelStart(game_.ApplicationServices().BoardService().GetBoard(120),
                                                      GameType::RegularGame, {}, {});
        game_.WaitFor("PreLevelPopup");
        // The win streak's badge grows in after the popup, with its tip.
        game_.Run(1);
        Look("PreLevelPopup", "start");
        ExpectPopupCoversScreen(game_, "start", {"ProgressEventButton"});
        ExpectButtonsInSight(game_, game_.At("PreLevelPopup/MainWindow"), "start");
        game_.Press(Key::Escape);
        game_.WaitUntilGone("PreLevelPopup");

        // The reward rush: its chest's bubble and its rules.
        game_.Tap("IconEventWindow_2.0/Button");
        game_.WaitUntil([&] { return game_.CanTap(game_.At("EventWindow2/Back")); }, "the rush's buttons");
        Look("EventWindow2", "rush");
        LookAtBubble("EventWindow2/Teaser", "EventWindow2/Bubble/Child", "EventWindow2", "rush_bubble", [&] {
            for (int board = 1; board <= kRushBoards; ++board)
                ExpectApart("EventWindow2/Bubble/Child", fmt::format("EventWindow2/Course/Board{}", board));
            ExpectHugsItsRewards("EventWindow2/Bubble/Child");
            const Rect bubble = game_.At("EventWindow2/Bubble/Child").WorldRect();
            const Rect tail = game_.At("EventWindow2/Bubble/Child/Tail").WorldRect();
            EXPECT_LE(tail.min.y, bubble.max.y) << "the tail meets its bubble";
            EXPECT_GE(tail.min.y, bubble.max.y - tail.Height()) << "and stands out of it";
        });
        game_.Tap("EventWindow2/Information");
        game_.WaitFor("RewardRushHowToPlayPopup");
        Look("RewardRushHowToPlayPopup", "rush_rules");
        game_.Tap("RewardRushHowToPlayPopup/Close");
        game_.WaitUntilGone("RewardRushHowToPlayPopup");
        game_.Tap("EventWindow2/Back");
        game_.WaitUntilGone("EventWindow2");

        // The grand rush: its stages and the bubble of the current one.
        LookAtGrandRushStage(1);

        // The island: a chest's bubble of each size, and the top bar's word on the event.
        game_.Tap("IconTropicalAdventure/Button");
        game_.WaitFor("TropicalAdventureView");
        game_.Run(2);
        Look("TropicalAdventureView", "island");
        ExpectApart("TropicalAdventureView/Header/Time", "TropicalAdventureView/Nodes/Node8");
        ExpectOnTheBar("TropicalAdventureTopBar/Title", "TropicalAdventureView/Header/Bar");
        game_.Tap("TropicalAdventureView/Chests/Chest1");
        game_.WaitFor("TropicalAdventureView/BigBubbles/Bubble1/Child");
        Look("TropicalAdventureView", "island_big_bubble");
        game_.Tap("TropicalAdventureView/Chests/Chest3");
        game_.WaitFor("TropicalAdventureView/SmallBubbles/Bubble3/Child");
        Look("TropicalAdventureView", "island_small_bubble");
        // A board's start over the island, the bubble still open: the popup's own fuel counter stands on the top
        // bar's, and the bubble goes.
        game_.Tap(fmt::format("TropicalAdventureView/Nodes/Node{}", game_.State().miniEpisodeProgress.current + 1));
        game_.WaitFor("PreLevelPopup");
        Look("PreLevelPopup", "island_start");
        ExpectPopupCoversScreen(game_, "island_start", {"FuelTop"});
        ExpectOnTopOf("FuelTop/Counter", "TropicalAdventureTopBar/Fuel");
        EXPECT_FALSE(game_.IsShown("TropicalAdventureView/SmallBubbles/Bubble3/Child")) << "the chest's bubble stays";
        game_.Press(Key::Escape);
        game_.WaitUntilGone("PreLevelPopup");
        game_.Tap("TropicalAdventureTopBar/Info");
        game_.WaitFor("TropicalAdventureTopBar/InfoBubble/Child");
        Look("TropicalAdventureTopBar", "island_info");
        game_.Tap("TropicalAdventureTopBar/InfoBubble/Child");
        game_.Press(Key::Escape);
        game_.WaitUntilGone("TropicalAdventureView");

        // The intros and the end, as the map's entrance and the screens open them.
        ILiveOpsPopups& popups = game_.Views().Popups().LiveOps();
        const auto popup = [&](const PopupPtr& shown, std::string_view name) {
            ASSERT_NE(shown, nullptr) << name;
            Look(shown->Go(), name);
            ExpectPopupCoversScreen(game_, name);
            game_.Press(Key::Escape);
            game_.Run(1);
        };
        popup(popups.ShowRewardRushIntro(), "rush_intro");
        game_.WaitUntil([&] { return game_.CanTap(game_.At("EventWindow2/Back")); },
                        "the rush, which its intro's back opens");
        game_.Tap("EventWindow2/Back");
        game_.WaitUntilGone("EventWindow2");
        popup(popups.ShowRewardRushExtendedIntro(), "grand_rush_intro");
        popup(popups.ShowTropicalAdventureIntro(), "island_intro");
        popup(popups.ShowLiveOpsEnd(), "event_end");

        // The prizes that the events pay, the largest of the demo's lists in each.
        const std::vector<Reward> prize =
            MakeRewards({"COIN", "CLEAN", "POLICE", "LIVES_NOLIMIT"}, {500, 1, 1, 3600000});
        for (const char* kind : {"EventYourReward", "EventYourRewardExtended_1v3", "EventYourRewardExtended_2v3",
                                 "EventYourRewardExtended_3v3"})
            popup(game_.Views().Popups().Shop().ShowReward(prize, {}, kind), kind);

        // The progress event and the win streak, whose popups the journeys set aside until asked, each taken away by
        // the popups' manager: the streak's rules ignore the back key while their steps appear.
        game_.MeetEventPopups();
        ILiveOpsPopups& met = game_.Views().Popups().LiveOps();
        PopupsManager& manager = game_.Views().Popups().Manager();
        const auto shut = [&](const PopupPtr& shown, std::string_view name) {
            ASSERT_NE(shown, nullptr) << name;
            game_.Run(2.5F);
            Look(shown->Go(), name);
            ExpectPopupCoversScreen(game_, name);
            manager.Hide(shown.get());
            game_.Run(1);
        };
        shut(met.ShowProgressEvent(), "progress");
        shut(met.ShowWinStreakEventPopup({}, WinStreakPopupClickAction::Close), "streak");
        shut(met.ShowWinStreakEventHowToPlayPopup(), "streak_rules");
        shut(met.ShowWinStreakPause({}, false), "streak_pause");

        // The grand rush's later stages, each with the player on its first board.
        RewardRushExtendedProgress& grandRush = game_.State().rewardRushExtendedProgress;
        const int board = grandRush.current;
        for (int stage = 2, first = kGrandRushStageBoards[0]; stage <= std::ssize(kGrandRushStageBoards);
             first += kGrandRushStageBoards[stage - 1], ++stage) {
            grandRush.current = first;
            LookAtGrandRushStage(stage);
        }
        grandRush.current = board;
    }

    /// The grand rush's screen on the player's stage, and the bubble of that stage's chest.
    void LookAtGrandRushStage(int stage) {
        const std::string suffix = stage == 1 ? "" : fmt::format("_{}", stage);
        const std::string screen = fmt::format("RewardRushExtendedStage{}", stage);
        game_.Tap("IconRewardRushExtendedWindow_2.0/Button");
        game_.WaitFor("RewardRushExtendedStages");
        game_.Run(4);
        Look("RewardRushExtendedStages", "grand_rush" + suffix);
        ExpectStandsWithinTheWindow("grand_rush" + suffix);
        ExpectApart("RewardRushExtendedStages/Header/Time", screen + "/Chest");
        LookAtBubble(screen + "/YellowBubble", screen + "/Bubble/Child", "RewardRushExtendedStages",
                     "grand_rush_bubble" + suffix, [&] {
                         for (int board = 1; board <= kGrandRushStageBoards[stage - 1]; ++board)
                             ExpectApart(screen + "/Bubble/Child", fmt::format("{}/Levels/Level{}", screen, board));
                         ExpectHugsItsRewards(screen + "/Bubble/Child");
                     });
        game_.Press(Key::Escape);
        game_.WaitUntilGone("RewardRushExtendedStages");
    }

private:
    static constexpr float kLayoutWidth = 1080;
    static constexpr float kBarShadow = 16;  // of the bars' sprite, below its face
    static constexpr float kBubbleRim = 52;  // in units of the layout
    static constexpr int kRushBoards = 5;
    static constexpr int kGrandRushStageBoards[] = {3, 5, 7};

    Looker looker_;
    PlayingGame game_;
};

}  // namespace Vantor
