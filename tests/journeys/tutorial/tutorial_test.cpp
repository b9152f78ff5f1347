/*
 * Plays the lessons of the levels in the headless game and checks what the player sees and what
 * stays behind. Most tests alternate two calls: FollowTutorial, which runs the lesson on to its
 * next hand and gives the cell it shows, or nothing once the lesson is over, and Move, which sends
 * that car. The helpers at the top and in Learner measure bubbles, words and hands against the
 * board in world coordinates. Stored solutions supply the taps where a level must be won, and
 * boards made from text stand in where a lesson type needs a board of its own. The last tests
 * cover the first-time flow and the unlock popups.
 */
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/rx_service.h"
#include "app/framework/z_analytics.h"
#include "app/game/contracts/i_board_view.h"
#include "app/game/contracts/i_game_hud.h"
#include "app/game/contracts/i_game_screens.h"
#include "app/game/contracts/i_ribbon_panel.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/play/contracts/i_losing_popups.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/tutorial/contracts/i_tutorial_popups.h"
#include "app/tutorial/tutorial_item_factory.h"
#include "app/tutorial/tutorial_service.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/contracts/i_view_controller.h"
#include "app/ui/hand_drawer.h"
#include "engine/ui/button.h"
#include "gameplay/setup/game_session.h"
#include "gameplay/tutorial/hardcoded_tutorials.h"
#include "tests/app/support/analytics_services.h"
#include "tests/app/support/test_framework.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/journeys/support/popup_cover.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

// The words of a board's hand leave the board's cars and obstacles in sight, which the lesson is about, wherever a
// place near the hand leaves room for that: a box of the words' size, a little closer to the hand than the words may
// stand and further from the window's edges, the hand, what it shows and every button and panel than they must, that
// covers none of them. They stand as far from the buttons beside the HUD (the free booster's, the settings button of
// the bar) as from the HUD's own, and nothing of them is drawn on the HUD's panels.
void ExpectWordsLeaveTheBoardInSight(PlayingGame& game, Rect pointedAt, std::string_view name) {
    // The caption hangs on the popup canvas and the cars on the board; world rectangles make the
    // two comparable.
    const Node caption = game.At("PopupCanvas/HandCaption");
    const Rect words = caption.WorldRect();
    const IPositionProvider& places = game.Game().View().PositionProvider();
    const Vec2 half(places.GetFieldSize() / 2);
    std::vector<Rect> pieces;
    for (const auto& tile : game.Game().Model().GameTiles()) {
        // Tiles without a model hold nothing that the words could hide. With fields of size 1, a
        // piece at (3, 4) takes the box from (2.5, 3.5) to (3.5, 4.5).
        if (tile->Model())
            pieces.push_back(
                {places.GetPosition(tile->Position()) - half, places.GetPosition(tile->Position()) + half});
    }
    // Counts a piece only where the overlap exceeds a hundredth of its size both ways, so that
    // boxes which merely touch do not count through rounding.
    const auto covers = [&pieces](const Rect& box) {
        return std::count_if(pieces.begin(), pieces.end(), [&box](const Rect& piece) {
            const Rect both = box.Intersection(piece);
            return both.Width() > 0.01F * piece.Width() && both.Height() > 0.01F * piece.Height();
        });
    };
    std::vector<Node> panels;
    // Panels that this level lacks or hides are left out, and the same list serves again for the
    // search below.
    for (const char* panel : {"TopPanelObjectives", "TopPanelScore", "BottomPanel", "RibbonPanel"}) {
        if (const Node node = game.Find(panel); node && node.ActiveInHierarchy()) panels.push_back(node);
    }
    ExpectClearOf(game, caption, panels, name);
    const float apart = game.At("PopupCanvas").WorldRect().Width() / 100;
    std::vector<Node> screens{game.Views().Layers().GetGameCanvas()};
    // The settings button may hang outside the game canvas. It is added only then, or its button
    // would be visited twice.
    if (const Node gear = game.Views().CarView().SettingsRingButton().Go(); !gear.IsWithin(screens[0]))
        screens.push_back(gear);
    for (const Node screen : screens) {
        for (const Ref<Engine::Button>& button : screen.GetAllInChildren<Engine::Button>()) {
            if (!button->GetNode().ActiveInHierarchy()) continue;
            const Rect other = button->GetNode().WorldRect();
            // The largest of the four distances between facing sides: positive when the boxes are
            // apart on at least one axis, negative when they overlap. Words from x 0 to 4 and a
            // button from x 5 to 6 at the same height give 5 - 4 = 1, the other three being
            // negative.
            const float gap = std::max({other.min.x - words.max.x, words.min.x - other.max.x, other.min.y - words.max.y,
                                        words.min.y - other.max.y});
            EXPECT_GE(gap, apart) << name << ": the words stand against " << button->GetNode().Path();
        }
    }
    // Words that cover nothing need no better place, so the search below runs only when there is
    // something to explain.
    if (covers(words) == 0) return;
    // Twice the gap that the words keep, in the canvas's units, turned into the world's.
    const float margin = 48 * words.Width() / caption.Size().x;
    const auto grown = [margin](const Rect& box) { return Rect{box.min - margin, box.max + margin}; };
    const Rect hand = game.Views().HandDrawer().Reach();
    // Each area is grown by the margin, so a box that does not meet the grown one stands at least
    // that far from the real one.
    std::vector<Rect> kept{grown(hand), grown(pointedAt),
                           grown(game.Services().ViewService().Hud().RibbonPanel().MovesArea())};
    for (const Node panel : panels) kept.push_back(grown(panel.WorldRect()));
    for (const Node screen : screens) {
        for (const Ref<Engine::Button>& button : screen.GetAllInChildren<Engine::Button>()) {
            if (button->GetNode().ActiveInHierarchy()) kept.push_back(grown(button->GetNode().WorldRect()));
        }
    }
    const Rect window = game.At("PopupCanvas").WorldRect();
    const Vec2 size = words.Size();
    // The search tries the lower corner of the box on a grid, six steps to a margin: 0.08 for a
    // margin of 0.48. A finer grid finds tighter places but costs more tests, each of which goes
    // through the pieces and the kept areas.
    const float step = margin / 6;
    for (float y = window.min.y + margin; y + size.y <= window.max.y - margin; y += step) {
        for (float x = window.min.x + margin; x + size.x <= window.max.x - margin; x += step) {
            const Rect box{{x, y}, Vec2(x, y) + size};
            // On each axis the distance between the two boxes, or 0 where they overlap, so the
            // length is the gap between them: 3 to the right and 4 above make 5.
            const Vec2 away = glm::max(glm::max(hand.min - box.max, box.min - hand.max), Vec2(0));
            // The box must lie within one hand's height of the hand, and it is tested a step
            // larger on each side, so that a place which fits only by a hair is not held against
            // the game.
            if (glm::length(away) > hand.Height() || covers({box.min - step, box.max + step}) > 0) continue;
            if (std::any_of(kept.begin(), kept.end(),
                            [&box](const Rect& other) { return !box.Intersection(other).Empty(); }))
                continue;
            // One free place is proof enough, so the first one found is reported and the search
            // ends.
            ADD_FAILURE() << name << ": the words cover " << covers(words)
                          << " of the board's cars and obstacles, though "
                          << "they would cover none at " << box.Center().x << "," << box.Center().y;
            return;
        }
    }
}

// The game as a player at `level` has it, with the measurements that several tests share.
class Learner : public PlayingGame {
public:
    explicit Learner(int level, PixelSize screen = {540, 960}) : PlayingGame(level, {}, screen) {}

    // Read afresh from the saved state, so a booster lent for a lesson shows here only if it was
    // really added to the stock.
    int Stock(BoostType type) { return State().boosts.GetBoostCount(type); }

    void Screenshot(const std::string& name) {
        // The file's name goes on to the comparison with the earlier look, so each picture needs a
        // name of its own.
        SaveScreenshot(Testing::BuildFolder() / "screenshots" / fmt::format("tutorial_{}.png", name));
    }

    void ExpectNothingLeft() {
        EXPECT_FALSE(InTutorial());
        // A new kind of node that a lesson puts on the screen has to be added here, or its
        // leftovers go unnoticed.
        for (const char* path : {"HelperHand", "TutorialBlend", "TutorialBubble", "ghostCar", "policeGhost"}) {
            EXPECT_FALSE(IsShown(path)) << path;
        }
    }

    /// The bubble is as wide as the screen, so only heights count.
    void ExpectBubbleClearOf(const std::vector<Point>& cells) {
        const Node bubble = Find("TutorialBubble/MainWindow");
        // Passes without a bubble, so a test that needs one must count it separately.
        if (!bubble) return;
        const IPositionProvider& places = Game().View().PositionProvider();
        const Rect covered = bubble.WorldRect();
        for (const Point cell : cells) {
            const float distance = std::abs(places.GetPosition(cell).y - covered.Center().y);
            // The centres must be at least half of both heights apart: a bubble 2 high and fields
            // of size 1 need 1.5.
            EXPECT_GE(distance, (covered.Size().y + places.GetFieldSize()) / 2) << cell.x << "," << cell.y;
        }
    }

    /// The moves left stay in sight of every bubble.
    void ExpectBubbleClearOfTheMoves(int picture) {
        const Node bubble = Find("TutorialBubble/MainWindow");
        // A bubble that is hidden but still in the scene covers nothing.
        if (!bubble || !bubble.ActiveInHierarchy()) return;
        const Rect moves = At("MovesLeftText").WorldRect();
        EXPECT_TRUE(bubble.WorldRect().Intersection(moves).Empty())
            << "the bubble of picture " << picture << " covers the moves";
    }

    /// Eight cells by nine, with an arrow wherever a script's fixed points are, and a goal out of reach.
    std::shared_ptr<Board> Classroom(TutorialType type, std::vector<Point> helperSteps) {
        // Points are column and row, counted from the top left: {0, 0}, {0, 1} and {0, 3} are
        // arrows, while {0, 2} is not.
        const auto board = TextLevel(R"(moves: 30
            cars: R9
            >  .  .  .  .  .  .  _
            >  .  .  .  .  .  .  _
            _  .  .  .  .  .  .  <
            >  .  .  .  .  .  .  _
            >  .  .  .  .  .  .  <
            #  #  #  #  #  #  #  #
            #  R  #  B  #  Y  #  #
            #  #  #  #  #  #  #  #
            #  #  #  #  #  #  #  bin)",
                                     70);
        // The text describes only the board, so the lesson is attached afterwards. Its `steps`
        // stay unset, which matters to the types that need them.
        board->boardData->tutorial = BoardTutorial{.helperSteps = std::move(helperSteps), .type = type};
        return board;
    }
};

// The parameter is a level. Its board must have a script in HardcodedTutorials, because the test
// dereferences what Find gives.
class BuiltInTutorial : public testing::TestWithParam<int> {};

TEST_P(BuiltInTutorial, LeadsThroughEverySeedToTheStoredWin) {
    const int level = GetParam();
    Learner game(level);
    if (level == 20) game.ApplicationServices().UnlockService().Garage().Unlock(UnlockState::Full);  // as the map does
    const auto board = game.ApplicationServices().BoardService().GetBoard(level);
    const HardcodedTutorials scripts;
    const BoardTutorial& script = *scripts.Find(board->id);
    // Taken once, before the first seed, so that a gift repeated on each start would show: from a
    // stock of 2, it must be 5 after the first seed and still 5 after the last.
    const int stock = script.boostType == BoostType::NONE ? 0 : game.Stock(script.boostType);

    for (std::size_t seed = 0; seed < StoredSolution::CountOf(level); ++seed) {
        SCOPED_TRACE(seed);
        const StoredSolution solution = game.StartWithSolution(level, seed);
        ASSERT_TRUE(game.InTutorial());
        int picture = 0;
        // Points at the cells of the step being played, or is null before the first one. `look`
        // reads it when FollowTutorial calls back.
        const std::vector<Point>* lighting = nullptr;
        const auto look = [&] {
            if (seed > 0) return;  // the other seeds are played as fast as the game allows
            game.Run(0.75F);
            game.Screenshot(fmt::format("{:02}_{}", level, ++picture));
            // A lesson that lights no cells leaves the bubble room off the moves.
            if (lighting != nullptr && lighting->empty()) game.ExpectBubbleClearOfTheMoves(picture);
        };
        // Each hand uses up one stored tap, so after a lesson of two hands, `tap` stands on the
        // third, the first one that the player makes alone.
        auto tap = solution.taps.begin();
        for (const TutorialStep& step : script.steps) {
            if (step.boostToGrantAmount > 0) look();
            // Set also for steps without a hand, and before FollowTutorial runs, since that is
            // when their bubbles appear.
            lighting = &step.highlightPoints;
            // Such a step waits for no car; the FollowTutorial call of the next step with a hand,
            // or the one after the loop, leads through it.
            if (!step.handPoint) continue;
            // Compares the cell that the hand really shows with the script's, and stops here if
            // they differ, as the taps would no longer fit.
            ASSERT_EQ(game.FollowTutorial(look), step.handPoint);
            if (seed == 0) game.ExpectBubbleClearOf(step.highlightPoints);
            if (seed == 0) game.ExpectBubbleClearOf({*step.handPoint});
            game.Move(*tap++);
        }
        // No further hand may come: the script has to be over when its last hand has been
        // followed.
        EXPECT_EQ(game.FollowTutorial(look), std::nullopt);
        // What the lesson showed has these 0.3 seconds to leave the screen.
        game.Run(0.3F);
        game.ExpectNothingLeft();
        if (script.boostType != BoostType::NONE) {
            EXPECT_EQ(game.Stock(script.boostType), stock + 3) << "lent for the lesson, and granted only once";
            EXPECT_FALSE(game.ApplicationServices().BoostService().IsInfinite(script.boostType));
        }

        while (tap != solution.taps.end()) game.Move(*tap++);
        // Checked only after the stored taps are used up, so it also shows that the lesson's moves
        // were the first moves of the stored win.
        EXPECT_EQ(game.Game().Session().Outcome(), true);
    }
}

// The name generator uses the level as the name of the case, so a single one can be run with a
// filter that ends in "/20".
INSTANTIATE_TEST_SUITE_P(Level, BuiltInTutorial,
                         testing::Values(1, 2, 3, 4, 5, 7, 9, 11, 12, 16, 20, 22, 26, 30, 31, 36, 40, 43, 46, 51, 56),
                         testing::PrintToStringParamName());

// The languages whose lessons' words run longest, whose bubbles find the least room on a short screen.
const std::set<std::string_view> kLongest = {"fr", "it", "es"};

// A bubble that shows leaves in sight what its lesson is about: the cells that it lights, the arrow that the hand
// shows while it does, and the goal's panel when it talks of the goal. The lesson is the step of the level's script
// whose words the bubble says.
void ExpectBubbleLeavesItsSubjectInSight(PlayingGame& game, int level) {
    const Node window = game.Find("TutorialBubble/MainWindow");
    // Without a visible bubble there is nothing to hold, so callers may ask at any step.
    if (!window || !window.ActiveInHierarchy()) return;
    game.Run(0.5F);  // at its size
    const Rect bubble = window.WorldRect();
    const std::string said = game.Text("TutorialBubble/DescriptionText");
    const HardcodedTutorials scripts;
    const BoardTutorial* script = scripts.Find(game.ApplicationServices().BoardService().GetBoard(level)->id);
    ASSERT_NE(script, nullptr);
    const ITranslationService& texts = game.ApplicationServices().TranslationService();
    // The bubble does not tell which step it belongs to, so each step's text is translated and
    // compared with what is shown. Steps without a bubble are ruled out first, as they have no
    // text to translate. Where two steps share their words, the first is taken.
    const auto step = std::find_if(script->steps.begin(), script->steps.end(), [&](const TutorialStep& one) {
        return one.bubblePopupParameters && texts.Translate(one.bubblePopupParameters->descriptionLockit) == said;
    });
    if (step == script->steps.end()) return;  // the hand's own words, which are checked apart
    const IPositionProvider& places = game.Game().View().PositionProvider();
    const Vec2 half(places.GetFieldSize() / 2);
    std::vector<Point> cells = step->highlightPoints;
    // The script's arrow counts only while the hand is drawn; before that the bubble may lie over
    // it.
    if (step->handPoint && game.Views().HandDrawer().Active()) cells.push_back(*step->handPoint);
    const std::string lesson = step->bubblePopupParameters->descriptionLockit;
    for (const Point cell : cells) {
        // Nine tenths of the cell: with fields of size 1, a bubble may reach 0.05 over a cell's
        // edge before it fails.
        const Rect area{places.GetPosition(cell) - half * 0.9F, places.GetPosition(cell) + half * 0.9F};
        EXPECT_TRUE(area.Intersection(bubble).Empty()) << lesson << " covers the cell " << cell.x << "," << cell.y;
    }
    // The step either lights the goal's panel or has `_Goal_` in the key of its text, so a new
    // text about the goal needs that in its key to be checked here.
    const bool talksOfTheGoal =
        step->uiHighlightType == UIHighlightType::ObjectivesPanel || lesson.find("_Goal_") != std::string::npos;
    if (talksOfTheGoal) {
        EXPECT_TRUE(game.At("TopPanelObjectives").WorldRect().Intersection(bubble).Empty())
            << lesson << " covers the goal that it talks of";
    }
}

// Each hand of the first lessons has words beside it: a bubble that stays while the player taps, or its own few words
// clear of the arrow and of the way that its car drives, unless it points again at the arrow that the step before spoke
// of. A bubble's button stands off the bubble, clear of its rim, and no bubble covers the moves left. In every
// language, on a short and a tall screen.
class FirstLessons : public testing::TestWithParam<const char*> {};

// Each pair of height and level launches a game of its own, because the saved player, the language
// and the window are given at the launch. FollowTutorial's callback checks the bubbles on the way
// to a hand, and the loop's body checks the hand itself.
TEST_P(FirstLessons, SayWhatEachHandShows) {
    const char* const language = GetParam();
    for (const int height : {800, 1000}) {
        for (const int level : {1, 2, 3, 5, 7, 11, 12, 22}) {
            SCOPED_TRACE(fmt::format("level {} in {} on 450 x {}", level, language, height));
            PlayingGame game(SavedPlayer(level, {}), Speaking(language), {450, height});
            const StoredSolution solution = game.StartWithSolution(level);
            // Translated by the game under test, so the words are expected in the language that it
            // speaks.
            const std::string words = game.ApplicationServices().TranslationService().Translate("FTUE_Hand_TapArrow");
            const auto buttonOffItsBubble = [&] {
                const Node button = game.Find("TutorialBubble/MainWindow/Panel/CloseButton");
                if (!button || !button.ActiveInHierarchy()) return;
                // Gives the button a second to come to its place before it is measured.
                game.Run(1);
                const Rect panel = game.At("TutorialBubble/MainWindow/Panel").WorldRect();
                EXPECT_TRUE(button.WorldRect().Intersection(panel).Empty()) << "the button on the bubble's rim";
            };
            const auto bubbleLeavesItsSubjectInSight = [&] {
                // Limited to the short window and the languages with the longest texts, where a
                // bubble has the least room.
                if (height == 800 && kLongest.count(language) > 0) ExpectBubbleLeavesItsSubjectInSight(game, level);
            };
            // The arrow of the step before. Empty at first, it differs from every arrow, so the
            // first hand without a bubble must have its words.
            std::optional<Point> said;
            int step = 0;
            auto tap = solution.taps.begin();
            // The loop ends when the lesson has no further hand. The callback has to stand in the
            // condition, since bubbles that the player closes come and go inside that call.
            while (const std::optional<Point> arrow = game.FollowTutorial([&] {
                buttonOffItsBubble();
                bubbleLeavesItsSubjectInSight();
            })) {
                ++step;
                game.Run(0.75F);
                bubbleLeavesItsSubjectInSight();
                if (game.IsShown("TutorialBubble/MainWindow")) {
                    EXPECT_TRUE(game.At("TutorialBubble/MainWindow")
                                    .WorldRect()
                                    .Intersection(game.At("RibbonPanel/MovesLeft").WorldRect())
                                    .Empty())
                        << "the bubble of step " << step << " covers the moves";
                }
                // With a bubble up, the bubble does the talking. A hand that shows the same arrow
                // twice running need not repeat its words.
                if (!game.IsShown("TutorialBubble/MainWindow") && said != arrow) {
                    // Beside the arrow and the way that its car drives.
                    const IPositionProvider& places = game.Game().View().PositionProvider();
                    IPlayedLevel& board = game.Game().Controller();
                    const Vec2 half(places.GetFieldSize() / 2);
                    const Vec2 from = places.GetPosition(*arrow);
                    // The last free cell in the arrow's direction is where the car's way ends.
                    const Vec2 to = places.GetPosition(board.FinderModule().Helper().GetLastEmptyPointByDirection(
                        *arrow, board.ArrowModule().GetDirection(*arrow)));
                    const std::string name =
                        fmt::format("level {} step {} in {} on 450 x {}", level, step, language, height);
                    // The box spans the arrow's cell and the way, whichever direction it runs:
                    // from (0, 0) to (3, 0) with fields of size 1 it reaches from (-0.5, -0.5) to
                    // (3.5, 0.5).
                    ExpectHandSays(game, {glm::min(from, to) - half, glm::max(from, to) + half}, words, name,
                                   game.Services().ViewService().Hud().Go());
                    ExpectWordsLeaveTheBoardInSight(game, {glm::min(from, to) - half, glm::max(from, to) + half}, name);
                }
                // One language on one screen is enough for pictures; the other runs are checked by
                // their measurements alone.
                if (std::string_view(language) == "en" && height == 800)
                    game.SaveScreenshot(Testing::BuildFolder() / "screenshots" /
                                        fmt::format("tutorial_says_{:02}_{}.png", level, step));
                // Remembered also for steps with a bubble, because its words have explained the
                // arrow just as well.
                said = arrow;
                game.Move(*tap++);
            }
            // Without this, a lesson that shows no hand would skip the loop and pass.
            EXPECT_GT(step, 0) << "the lesson's hand";
        }
    }
}

// The language code becomes the name of the case. GoogleTest takes only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(InEachLanguage, FirstLessons, testing::ValuesIn(kEveryLanguage),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Turned to the button from the side, the hand comes from whichever side keeps it inside the window.
// On a phone's usual screens the board of the first level leaves room below it, so each of its bubbles stands clear of
// the whole board, with every car that its words count on ("match all the cars").
TEST(Tutorial, TheFirstLevelsBubblesLeaveTheWholeBoardInSight) {
    for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}, PixelSize{540, 960}}) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
        Learner game(1, screen);
        game.StartWithSolution(1);
        std::vector<Point> board;
        // Every field counts, also those without a car, so the bubble has to clear the board's
        // full height.
        for (const FieldModel* field : game.Game().Model().GameFields()) board.push_back(field->Position());
        // ExpectBubbleClearOf passes when there is no bubble, so the count proves that it had
        // something to measure.
        int bubbles = 0;
        while (const std::optional<Point> arrow = game.FollowTutorial()) {
            game.Run(0.75F);
            if (game.IsShown("TutorialBubble/MainWindow")) ++bubbles;
            game.ExpectBubbleClearOf(board);
            // The car that the hand shows is sent, so the taps of the stored solution are not
            // needed here.
            game.Move(*arrow);
        }
        EXPECT_EQ(bubbles, 2) << "the lesson's words";
    }
}

// The hand is at the button only for a while between two arrows, so a subscription looks at it on
// each update while the loop below plays the lesson.
TEST(Tutorial, TheHandReachesEveryBoosterButtonFromInsideTheWindow) {
    const struct {
        int level;
        BoostType booster;
        bool says;  // whether a bubble tells what to do while the hand waits at the button
    } cases[] = {{11, BoostType::JOKER, true}, {26, BoostType::CLOWN, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Learner game(c.level);
        const StoredSolution solution = game.StartWithSolution(c.level, 0);
        const HardcodedTutorials scripts;
        const Camera& camera = game.GetRuntime().GetCamera();
        const Vec2 corner = camera.ViewportToWorld({0, 0});
        const Vec2 opposite = camera.ViewportToWorld({1, 1});
        // The corners are sorted, so the window is a proper box whichever way the viewport's axes
        // run in the world.
        const Rect window{glm::min(corner, opposite), glm::max(corner, opposite)};
        bool pointedAt = false;
        bool said = false;
        // Ends the subscription. Declared after what the callback captures, it is destroyed first,
        // so the callback cannot run on variables that are gone.
        const Lifetime watching;
        game.ApplicationServices().Rx().Update(watching, [&](std::int64_t) {
            const Node hand = game.Views().HandDrawer().GO();
            if (!hand || !hand.ActiveInHierarchy() || hand.Rotation() == 0) return;  // at an arrow on the board
            const IBoostPanel& panel = game.Services().ViewService().Hud().BoostPanel();
            // On its way to the button the hand may be anywhere, so only frames in which it has
            // arrived are judged.
            if (glm::distance(Vec2(hand.Position()), panel.GetPosition(c.booster)) > 0.01F) return;
            // The exchange gives false only the first time, so one picture is taken however many
            // frames the hand stays.
            if (!std::exchange(pointedAt, true)) game.Screenshot(fmt::format("{:02}_hand", c.level));
            // The remainder brings the angle to between -180 and 180: 270 becomes -90, so a hand
            // from the left and one from the right both count as turned sideways.
            EXPECT_NEAR(std::abs(std::remainder(hand.Rotation(), 360.0F)), 90, 0.01F);
            const Rect drawn = hand.Find("Finger/Hand").WorldRect();
            // The whole picture of the hand must lie in the window, not just the fingertip at the
            // button.
            EXPECT_TRUE(window.Contains(drawn))
                << drawn.min.x << "," << drawn.min.y << " " << drawn.max.x << "," << drawn.max.y;
            // Gathered over the frames, since the bubble need not be there in the first of them.
            said = said || game.IsShown("TutorialBubble");
        });
        auto tap = solution.taps.begin();
        for (const TutorialStep& step : scripts.Find(game.Game().Board().id)->steps) {
            if (!step.handPoint) continue;
            ASSERT_EQ(game.FollowTutorial(), step.handPoint);
            game.Move(*tap++);
        }
        // Had the hand not come to the button, the checks in the callback would not have run at
        // all.
        EXPECT_TRUE(pointedAt);
        EXPECT_EQ(said, c.says);
    }
}

TEST(Tutorial, OnlyTheAskedArrowTakesATapAndTheGhostShowsTheWay) {
    Learner game(1, {540, 1200});
    game.StartLevel(1);
    game.WaitFor("ghostCar");
    // The ghost must come a second time by itself, as the player has not tapped yet.
    game.WaitUntilGone("ghostCar");
    game.WaitFor("ghostCar");
    game.ExpectBubbleClearOf({{7, 3}});

    // {2, 0} is the arrow that the lesson asks for next. Tapped too early, it must send nothing,
    // so the session stays at rest.
    game.TapCell({2, 0});
    EXPECT_TRUE(game.Game().Session().IsAtRest());
    game.Move({7, 3});
    EXPECT_EQ(game.FollowTutorial(), Point(2, 0));

    // Set before the level starts again, so that the new start finds the lessons switched off.
    game.Services().TutorialService().SetDisableTutorial(true);
    game.StartLevel(1);
    game.ExpectNothingLeft();
}

// The ghost is asked for directly, through a stage and a factory made here, so no lesson's steps
// come between its rounds.
TEST(Tutorial, TheGhostUnderAPopupDrivesAgainUntilThePopupHides) {
    Learner game(6);
    game.StartLevel(6);
    game.WaitForIntro();
    game.WaitForRest();
    TutorialStage stage(game.Views(), game.Game());
    TutorialItemFactory items(stage);
    const Point arrow = game.Game().Controller().ArrowModule().Arrows().at(0);
    items.PopupGhost(arrow).execute([] {});

    // Frame by frame: when it arrived, when it went, and when it came back.
    std::vector<float> stays;
    std::vector<float> gaps;
    // -1 means that no time is being measured; exchanging the value for -1 reads the time and ends
    // the measurement in one go.
    float arrived = -1;
    float gone = -1;
    Vec3 last{0};
    // Stops after three gaps, or after 600 frames, which are 10 seconds at 60 a second, if the
    // ghost does not come back.
    for (int frame = 0; frame < 600 && gaps.size() < 3; ++frame) {
        const float now = static_cast<float>(frame) / 60;
        const Node ghost = game.Find("ghostCar");
        const bool shown = ghost && ghost.ActiveInHierarchy();
        if (shown && gone >= 0) gaps.push_back(now - std::exchange(gone, -1));
        // The ghost has arrived when it stands where it stood in the frame before; if it moves
        // again, the next test takes that back.
        if (shown && ghost.Position() == last && arrived < 0) arrived = now;
        if (shown && ghost.Position() != last) arrived = -1;
        // A ghost that stops at 1.00 and is hidden at 1.65 adds a stay of 0.65; shown again at
        // 1.75, it adds a gap of 0.10.
        if (!shown && arrived >= 0) stays.push_back(now - std::exchange(arrived, -1));
        // Comes after the stay is recorded, because it relies on the list having grown in this
        // same frame. Comparing the sizes lets each stay open one gap only, so the time before the
        // first drive is not taken for one.
        if (!shown && gone < 0 && !stays.empty() && gaps.size() < stays.size()) gone = now;
        if (shown) last = ghost.Position();
        game.Step();
    }
    // Stops here if the loop ran out of frames, before the times are judged.
    ASSERT_THAT(gaps, testing::SizeIs(3));
    // The allowance of 0.04 is a little more than two frames, as times are read only once a frame.
    for (const float stay : stays) EXPECT_NEAR(stay, 0.65F, 0.04F);
    for (const float gap : gaps) EXPECT_NEAR(gap, 0.1F, 0.04F);

    game.Views().Popups().Losing().ShowQuitLevel();
    game.WaitFor("QuitLevelPopup");
    game.Press(Key::Escape);
    game.WaitUntilGone("QuitLevelPopup");
    // Three seconds are many times the gap of 0.1, so a ghost that still repeated itself would be
    // back by now.
    game.Run(3);
    EXPECT_FALSE(game.IsShown("ghostCar"));
}

TEST(Tutorial, EachStepAndTheEndAreReportedOnceButNotAnAbandonedEnd) {
    Learner game(1);
    // Runs three frames before it reads the sink, then counts the events since the launch, not
    // since the last call. The closing quote in the prefix keeps a longer name with the same
    // beginning from matching.
    const auto count = [&](const std::string& name) {
        game.Step(3);
        const auto events = SinkEvents(game.App().Process().Framework(), kVdaSink);
        return std::count_if(events.begin(), events.end(), [&](const std::string& event) {
            return event.starts_with(R"({"name":")" + name + '"') && event.find("tutorial_step") != std::string::npos;
        });
    };
    game.StartLevel(1);
    game.Move({7, 3});
    // Starting again leaves the lesson after one step: that step stays reported, but no end may
    // be.
    game.StartLevel(1);
    EXPECT_EQ(count("Matches"), 1);
    EXPECT_EQ(count("finished"), 0);

    game.PlaySolution(1);
    // One from the abandoned try and three from the full run; a step reported twice would make it
    // more.
    EXPECT_EQ(count("Matches"), 1 + 3);
    EXPECT_EQ(count("finished"), 1);
}

TEST(Tutorial, ATapAnywhereClosesTheGaragesBubbleAndSendsNoCar) {
    Learner game(20);
    game.StartLevel(20);
    game.WaitFor("TutorialBubble");
    game.Run(0.5F);
    // The tap lands on the screen above the board's cell {2, 0}, so one that went through the
    // bubble would reach the board.
    game.TapAt(game.ScreenPointOfCell({2, 0}));
    game.WaitFor("HelperHand");
    // The hand is there, so the tap did close the bubble, and no move was spent on it.
    EXPECT_EQ(game.Game().History().MovesUsed(), 0);
}

TEST(Tutorial, HastyTapsNeitherSkipNorPutAwayTheBooster) {
    Learner game(11);
    game.StartLevel(11);
    // The node is taken once, as the level is not started again between the two arrows.
    const Node joker = game.Services().ViewService().Hud().BoostPanel().GetButton(BoostType::JOKER)->Go();
    for (const Point arrow : {Point{7, 8}, Point{4, 8}}) {
        // If each tap took the booster up or put it away in turn, an even number such as 150 would
        // leave it put away.
        for (int tap = 0; tap < 150; ++tap) game.TapAt(game.ScreenPointOf(joker));
        ASSERT_EQ(game.FollowTutorial(), arrow);
        // The joker must be the next car by the time the hand is at the arrow, however many taps
        // came before.
        EXPECT_EQ(game.Game().Session().NextCar().type, BoostType::JOKER);
        game.TapCell(arrow);
    }
}

TEST(Tutorial, LeavingAtAnyStepLeavesNothingBehind) {
    constexpr int kJokerLevel = 11;
    Learner game(kJokerLevel);
    const int stock = game.Stock(BoostType::JOKER);
    // Leaves after 0, 1, 2, 3 and 4 taps in turn, each time in a fresh start of the same lesson.
    for (int taps = 0; taps <= 4; ++taps) {
        SCOPED_TRACE(taps);
        game.StartLevel(kJokerLevel);
        for (int tap = 0; tap < taps; ++tap) {
            game.WaitUntil([&] { return game.TakesTaps(); });
            // The lesson alternates: even taps choose the joker, odd ones send it. Three taps are
            // the button, an arrow and the button again.
            if (tap % 2 == 0) {
                game.Tap(game.Services().ViewService().Hud().BoostPanel().GetButton(BoostType::JOKER)->Go());
            } else {
                game.Move(game.FollowTutorial().value());
            }
        }
        // The lesson must still be running, or leaving it would prove nothing.
        ASSERT_TRUE(game.InTutorial());
        // A board without a lesson follows in the same game, so a hand, a dimming or a lent
        // booster that survived would show on it.
        game.StartLevel(game.Classroom(TutorialType::NONE, {}));
        game.Run(3);
        game.ExpectNothingLeft();
        EXPECT_FALSE(game.ApplicationServices().BoostService().IsInfinite(BoostType::JOKER));
        // The lent jokers, used or not, may neither be taken from the player's own nor be added to
        // them.
        EXPECT_EQ(game.Stock(BoostType::JOKER), stock);
        // The new board has to take a tap, which it would not if the lesson's hold on the input
        // had stayed.
        game.Move({0, 0});
    }
}

TEST(Tutorial, EveryTypeThatALevelCanNameRunsToItsEnd) {
    using enum TutorialType;
    // `hands` is how often the hand shows an arrow when the board names three helper points; types
    // with 0 tell their lesson without one.
    const struct {
        TutorialType type;
        int hands;
    } cases[] = {{DEFAULT, 3},       {Blocker, 3},     {Helicopter, 3},     {DEFAULT_NO_GHOST, 3},
                 {POLICE_BOOST, 1},  {JOKER_BOOST, 1}, {CLOWN_BOOST, 1},    {SPRAYER_BOOST, 1},
                 {EMPTY_TARGET, 2},  {AMBULANCE, 1},   {GARAGE, 0},         {Level1, 3},
                 {Level2, 2},        {MoveCount, 0},   {Match4Tutorial, 2}, {Match5Tutorial, 1},
                 {JOKER_BOOST_V2, 3}};
    Learner game(70);
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        // All types get the same three points, as many as the type that needs the most of them
        // here.
        game.StartLevel(game.Classroom(c.type, {{0, 0}, {0, 1}, {0, 3}}));
        ASSERT_TRUE(game.InTutorial());
        const auto look = [&] { game.Run(1.5F); };  // long enough for a ghost to drive
        int hands = 0;
        // Fewer moves than the 30 that the board gives, so the level cannot run out of them first.
        // A lesson that has not ended by then fails in ExpectNothingLeft.
        for (int move = 0; move < 25; ++move) {
            const std::optional<Point> hand = game.FollowTutorial(look);
            // Asked before counting, because FollowTutorial also comes back without a hand when
            // the lesson is over.
            if (!game.InTutorial()) break;
            hands += hand ? 1 : 0;
            // A lesson that goes on without a hand waits for a move of the player's own, for which
            // the arrow at {0, 0} serves.
            game.Move(hand.value_or(Point{0, 0}));
        }
        EXPECT_EQ(hands, c.hands);
        game.ExpectNothingLeft();
    }
}

TEST(Tutorial, ALevelsOwnLessonComesBeforeItsHand) {
    Learner game(70);
    const auto board = game.Classroom(TutorialType::DEFAULT, {{0, 1}});
    const auto lesson = std::make_shared<TutorialPopupData>();
    lesson->asset = "tutorial/TutorialScreen1.prefab";
    lesson->description = "EmptyTutorialPopup_SecondDesc";
    // The board's id ties the popup to this board.
    lesson->board = board->id;
    ISettingsService& settings = game.ApplicationServices().SettingsService();
    // Replaces the whole list, and has to happen before the level starts.
    settings.Content().tutorialPopup = Rows<TutorialPopupData>{lesson};
    game.StartLevel(board);
    game.Run(1.9F);
    game.Screenshot("type_lesson");
    EXPECT_TRUE(game.IsShown("TutorialScreen1"));
    // The hand may come only after the popup, which FollowTutorial has to lead through first.
    EXPECT_EQ(game.FollowTutorial(), Point(0, 1));
    game.Move({0, 1});
    game.ExpectNothingLeft();
}

TEST(Tutorial, ARecordThatLacksWhatItsTypeNeedsIsLoggedAndTheLevelPlaysWithout) {
    Learner game(70);
    // A logged error would otherwise fail the frame, and here the errors are what is expected.
    game.AllowErrors();
    for (const TutorialType type : {TutorialType::JOKER_BOOST_V2, TutorialType::FTUE2022}) {
        // Two points are one too few for JOKER_BOOST_V2, and FTUE2022 wants steps, which the
        // classroom's board does not have.
        game.StartLevel(game.Classroom(type, {{0, 0}, {0, 1}}));
        game.ExpectNothingLeft();
        EXPECT_FALSE(game.ApplicationServices().BoostService().IsInfinite(BoostType::JOKER));
        // {0, 3} is an arrow that neither record names, so a car sent from it shows that the whole
        // board is open.
        game.Move({0, 3});
    }
    // Exactly two errors, in the order of the types: each record is reported once.
    EXPECT_THAT(game.Errors(),
                testing::ElementsAre(testing::HasSubstr("3 helper points"), testing::HasSubstr("steps")));
}

TEST(FirstTimeFlow, IsOnlyEverContinued) {
    using Ids = std::vector<int>;
    // The content offers flow 2 in each case. A player without a stored flow gets none, which is
    // -1; a stored 2 takes over the content's boards; a stored 3, which the content does not name,
    // keeps its own. The last two cases end the flow and leave no boards.
    const struct {
        int storedFlow;
        Ids storedBoards, contentBoards;
        int flow;
        Ids boards;
    } cases[] = {{0, {}, {5583, 5582}, -1, {}},
                 {2, {5584}, {5583, 5582}, 2, {5583, 5582}},
                 {3, {5584}, {5583, 5582}, 3, {5584}},
                 {2, {}, {5583, 5583}, -1, {}},
                 {2, {1}, {5583, 0}, -1, {}}};
    Learner game(1);
    IPlayerPrefsService& prefs = game.ApplicationServices().PlayerPrefs();
    for (const auto& c : cases) {
        const auto model = std::make_shared<FTUEModel>();
        model->flow = 2;
        model->boards = c.contentBoards;
        game.ApplicationServices().SettingsService().Content().ftue = Rows<FTUEModel>{model};
        // Both values are written for each case, as the one before has left its own result in the
        // same preferences.
        prefs.SaveEncrypted(FTUEProcessor::kFlowKey, c.storedFlow);
        prefs.SaveEncrypted(FTUEProcessor::kBoardsKey, c.storedBoards);

        // A new processor for each case, so nothing settled earlier is carried over in memory.
        FTUEProcessor processor(game.ApplicationServices().PlayerPrefs(), game.ApplicationServices().SettingsService(),
                                game.ApplicationServices().BoardService());
        processor.Settle();
        EXPECT_EQ(processor.Flow(), c.flow);
        EXPECT_EQ(processor.FTUEBoards(), c.boards);
        // The result is stored as well: where the flow ends, -1 replaces the stored 2, so the next
        // launch does not take it up again.
        EXPECT_EQ(prefs.GetEncrypted<int>(FTUEProcessor::kFlowKey), c.flow);
        EXPECT_EQ(processor.NoLandingPageBetweenLevels(), 3);
    }
}

TEST(UnlockPopups, TheBackKeyDoesWhatTheButtonDoes) {
    Learner game(8);
    ITutorialPopups& popups = game.Views().Popups().Tutorial();
    int closed = 0;
    // Each popup is opened by the argument of the call and is gone when the call returns, so the
    // next one opens on a free screen.
    const auto backOutOf = [&](const PopupPtr& popup, const char* name) {
        game.Run(1.2F);
        game.Screenshot(fmt::format("unlock_{}", name));
        game.Views().BackPressHandler().Back();
        game.WaitUntil([&] { return !popup->IsShown(); }, name);
    };
    backOutOf(popups.ShowSimpleTutorial("ButtonOk", "DailySpinUnlockedTutorial_Desc", [&] { ++closed; }), "spin");
    backOutOf(popups.ShowBoostUnlock(BoostType::CLOWN, [&] { ++closed; }), "clown");
    backOutOf(popups.ShowGarageTutorialPopup([&] { ++closed; }), "garage");
    // The back key must also bring what the garage's button brings, the full unlock, and not
    // merely hide the popup.
    EXPECT_EQ(game.ApplicationServices().UnlockService().Garage().State(), UnlockState::Full);

    const auto board = game.ApplicationServices().BoardService().GetBoard(8);
    backOutOf(popups.ShowFullScreenUnlockPopup(board, FullScreenUnlockPopupType::Police, [&] { ++closed; }), "police");
    // Closing the full-screen popup leads into the level of the board that it was given.
    EXPECT_EQ(game.WaitForIntro().Position(), 8);
    // One call for each of the four popups; a callback that ran twice, for the key and again for
    // the closing, would make it five.
    EXPECT_EQ(closed, 4);
}

}  // namespace
}  // namespace Vantor
