/*
 * Keeps the built-in tutorials as a table and expands it into `BoardTutorial` objects that are
 * looked up by board id. The rows use small local types with defaults, so a row states little more
 * than what is special about its board. The constructor does all the work: it builds the table,
 * passes each step through `CreateStep` and `CreateBubble`, which also fits the bubble's height to
 * the screen, and fills two maps under the same key. From then on the object is only read.
 */
#include "gameplay/tutorial/hardcoded_tutorials.h"

#include <cmath>

namespace Jastrel::Gameplay {
namespace {

// These are car ids, not positions in a list, and 3 is not among them. The enum is unscoped, so
// its names convert to `int` in `Definition::cars` and reach `predefinedColors` unchanged.
enum CarId { kBlue = 1, kGreen = 2, kRed = 4, kViolet = 5, kYellow = 6 };

// Only the sprite has to be given: `kBin`, for example, is not flipped, is aligned left, has no
// offset and keeps scale 1.
struct Icon {
    const char* sprite;
    bool flipped = false;
    PopupAlignment alignment = PopupAlignment::ICON_LEFT;
    float offset = 0;
    float scale = 1;
};

constexpr char kGuideHead[] = "fakeAva/GuideHead";
// The same head for either side. The offsets mirror each other, -25 with the icon on the left and
// 25 with it on the right, so a change to one calls for the opposite change to the other.
constexpr Icon kGuideLeft{kGuideHead, false, PopupAlignment::ICON_LEFT, -25, 1.25F};
constexpr Icon kGuideRight{kGuideHead, false, PopupAlignment::ICON_RIGHT, 25, 1.25F};
constexpr Icon kBin{"RoadBlockade/Bin"};
constexpr Icon kFlowerbed{"FlowerBlocker/Flowerbed"};
constexpr Icon kAmbulance{"ambulance/Ambulance_Lights"};
constexpr Icon kHelipad{"helicopterLanding/helicopterLandingTutorial"};
constexpr Icon kSnow{"snow/Snow"};
constexpr Icon kCone{"IconTooltip/iconTooltip_cone"};
constexpr Icon kLock{"IconTooltip/iconTooltip_lock"};
constexpr Icon kTrain{"IconTooltip/iconTooltip_train", true};
constexpr Icon kSign{"IconTooltip/iconTooltip_sign", true};
constexpr Icon kWreck{"IconTooltip/iconTooltip_wreck", true};
constexpr Icon kSleeper{"IconTooltip/iconTooltip_sleep", true};

// How long a bubble stays. With the last two, the rest of its step waits for it.
enum Stay { kUntilMove, kUntilBoosterTap, kUntilButton, kUntilAnyTap };

// The table fills these members by position, so a new one belongs at the end and needs a default,
// or the rows have to change with it.
struct Bubble {
    const char* text;
    Icon icon;
    // Written for a screen of `kDefaultAspectRatioModifier` and scaled for others by
    // `CreateBubble`. It may be negative, and 0 stays 0 on every screen.
    float height;
    Stay stay = kUntilMove;
    const char* button = nullptr;  // a bubble with a button dims what is behind it
};

// What a step does with its row's booster. In the table `kArrowAtButton` goes with a
// `kUntilBoosterTap` bubble and no tap on the board, `kHandAtButton` goes with a tap, and `kGrant`
// stands alone as the last step.
enum BoosterCue { kNoCue, kArrowAtButton, kHandAtButton, kGrant };
constexpr int kGrantedBoosters = 3;

// Rows name these members with designated initializers, which must follow the order of
// declaration, so moving a member means reordering the rows that use it. `{.tap = Point{0, 4}}` is
// a complete step: a tap with a ghost, nothing lit and no bubble.
struct Step {
    std::optional<Point> tap;
    // Counts only together with a tap. The script check also reads it as a promise that a plain
    // car or a joker makes a match there, so a tap that matches nothing needs `false`.
    bool ghost = true;
    // Wherever the table lights cells, the tapped cell is among them. The script check wants each
    // of them to be an accessible tile.
    std::vector<Point> lit;
    UIHighlightType panel = UIHighlightType::None;
    bool arrow = false;  // at the panel
    std::optional<Bubble> bubble;
    BoosterCue booster = kNoCue;
};

// One row of the table, also filled by position. Rows that teach no booster leave out the last two
// members.
struct Definition {
    HardcodedTutorials::Place place;
    // The key of both maps, so it must be unique: `emplace` keeps the first entry for a key and
    // silently drops a later one.
    int boardId;
    const char* name;
    // The cars to come, first one first. The list may be longer than the script: the first row of
    // the second flow has seven cars for two taps.
    std::vector<int> cars;
    std::vector<Step> steps;
    // A row that uses `kHandAtButton` has to set this, because the hand's booster is copied from
    // here and not from the step.
    BoostType booster = BoostType::NONE;
    // In the rows that set it, this equals the number of steps with an arrow or a hand at the
    // button. The Clown row has one arrow and two hands, hence 3.
    int freeMoves = 0;
};

// NOLINTNEXTLINE(readability-function-size): it is one table, a row for each built-in tutorial.
std::vector<Definition> Definitions() {
    using enum UIHighlightType;
    // clang-format off
    return {
        {{1, 1}, 5582, "Matches", {kRed, kRed, kRed}, {
            {.tap = Point{7, 3}, .lit = {{7, 3}, {6, 3}, {5, 3}, {4, 3}},
             .bubble = Bubble{"Ftue_Flow1_Level1_MatchCars", kGuideLeft, 150}},
            {.tap = Point{2, 0}, .bubble = Bubble{"Ftue_Flow1_Level1_BeatLevel", kGuideRight, 0}},
            {.tap = Point{7, 6}}}},
        {{1, 2}, 5583, "Practice", {kYellow, kRed}, {
            {.tap = Point{0, 4}},
            {.tap = Point{0, 5}}}},
        {{1, 3}, 5584, "Goal", {kRed, kYellow}, {
            {.tap = Point{3, 0}, .lit = {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 2}},
             .bubble = Bubble{"Ftue_Goal_Garbage", kBin, 225}},
            {.tap = Point{4, 0}, .ghost = false, .panel = ObjectivesPanel, .arrow = true,
             .bubble = Bubble{"Ftue_Level_Goal_Info", kGuideRight, 850, kUntilButton, "FTUE_Button_Next"}}}},
        {{1, 4}, 5585, "Limited Moves", {kRed, kYellow}, {
            {.panel = RibbonPanel, .arrow = true,
             .bubble = Bubble{"Ftue_LimitedMoves_Flow1_Tutorial", kGuideRight, 650, kUntilButton, "FTUE_Button_Next"}}}},
        {{1, 5}, 5586, "Practice", {kGreen, kRed}, {
            {.tap = Point{3, 7}},
            {.tap = Point{3, 0}}}},
        {{1, 7}, 5588, "Flowerbed", {kRed, kGreen, kRed}, {
            {.tap = Point{4, 7},
             .lit = {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {3, 1}, {3, 2}, {2, 1}, {2, 2}},
             .bubble = Bubble{"Ftue_Obstacle_Flowerbed", kFlowerbed, -70}},
            {.tap = Point{6, 2}}}},
        {{1, 9}, 5590, "Ambulance", {kYellow, kYellow, kRed, kRed}, {
            {.tap = Point{0, 2}, .lit = {{3, 1}, {4, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}},
             .bubble = Bubble{"Ftue_Goal_Ambulance", kAmbulance, 300}}}},
        {{1, 11}, 5591, "Joker", {kGreen, kGreen, kGreen, kRed}, {
            {.panel = RibbonPanel,
             .bubble = Bubble{"Ftue_Joker_Tutorial_1", kGuideLeft, 120, kUntilBoosterTap}, .booster = kArrowAtButton},
            {.tap = Point{7, 8}, .lit = {{7, 2}, {5, 3}, {6, 3}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}, {7, 8}},
             .bubble = Bubble{"Ftue_Joker_Tutorial_2", kGuideLeft, 780}},
            {.tap = Point{4, 8}, .bubble = Bubble{"Ftue_Joker_Tutorial_3", kGuideLeft, 780}, .booster = kHandAtButton},
            {.booster = kGrant}},
            BoostType::JOKER, 2},
        {{1, 12}, 5922, "Helipad", {kRed, kGreen, kYellow, kRed}, {
            {.tap = Point{7, 3}, .lit = {{3, 2}, {4, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}},
             .bubble = Bubble{"Ftue_Goal_Helipad", kHelipad, 780}}}},
        {{1, 16}, 5969, "Train", {kRed, kGreen, kYellow, kRed}, {
            {.tap = Point{1, 0}, .lit = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {0, 3}},
             .bubble = Bubble{"Ftue_Goal_Train", kTrain, 250}},
            {.tap = Point{7, 3}}}},
        {{1, 20}, 5973, "Garage", {kGreen, kGreen, kYellow}, {
            {.tap = Point{0, 2}, .ghost = false, .panel = ScorePanel, .arrow = true,
             .bubble = Bubble{"Ftue_Garage_1", kGuideRight, 860, kUntilAnyTap, "FTUE_Button_Next"}},
            {.tap = Point{2, 0}, .ghost = false},
            {.tap = Point{5, 0}, .ghost = false, .panel = ScorePanel,
             .bubble = Bubble{"Ftue_Garage_2", kGuideRight, 860, kUntilAnyTap, "FTUE_Button_Next"}}}},
        {{1, 22}, 5975, "Cone", {kGreen, kYellow}, {
            {.tap = Point{0, 5}, .lit = {{0, 5}, {1, 5}, {1, 6}, {1, 7}, {2, 6}},
             .bubble = Bubble{"Ftue_Obstacle_Cone", kCone, 10}},
            {.tap = Point{1, 0}}}},
        {{1, 26}, 5979, "Clown", {}, {
            {.panel = RibbonPanel,
             .bubble = Bubble{"Ftue_Clown_Tutorial_1", kGuideLeft, 100, kUntilBoosterTap}, .booster = kArrowAtButton},
            {.tap = Point{0, 4}, .lit = {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {3, 3}, {3, 5}}, .panel = RibbonPanel,
             .bubble = Bubble{"Ftue_Clown_Tutorial_2", kGuideLeft, 100}},
            {.tap = Point{4, 0}, .booster = kHandAtButton},
            {.tap = Point{0, 4}, .booster = kHandAtButton},
            {.booster = kGrant}},
            BoostType::CLOWN, 3},
        {{1, 30}, 6093, "Double Goals", {}, {
            {.panel = ObjectivesPanel, .arrow = true,
             .bubble = Bubble{"Ftue_Double_Goal", kGuideRight, 800, kUntilButton, "ButtonOk"}}}},
        {{1, 31}, 4830, "Snow", {kViolet}, {
            {.tap = Point{0, 2}, .lit = {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}},
             .bubble = Bubble{"Ftue_Goal_Snow", kSnow, 700}}}},
        {{1, 36}, 4835, "Lock", {kGreen}, {
            {.tap = Point{3, 0}, .lit = {{3, 0}, {3, 1}, {3, 2}, {4, 2}, {5, 2}},
             .bubble = Bubble{"Ftue_Obstacle_Lock", kLock, 350}}}},
        {{1, 40}, 4839, "Arrow", {kBlue, kYellow, kViolet, kGreen}, {
            {.tap = Point{7, 0}, .ghost = false,
             .lit = {{7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {6, 4}, {5, 4}, {5, 3}, {5, 5}},
             .bubble = Bubble{"Ftue_Obstacle_Arrow", kSign, 920}}}},
        {{1, 43}, 4842, "Police", {}, {
            {.panel = RibbonPanel,
             .bubble = Bubble{"Ftue_Police_Tutorial_1", kGuideLeft, 100, kUntilBoosterTap}, .booster = kArrowAtButton},
            {.tap = Point{7, 4}, .lit = {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}},
             .panel = RibbonPanel,
             .bubble = Bubble{"Ftue_Police_Tutorial_2", kGuideLeft, 100}},
            {.booster = kGrant}},
            BoostType::POLICE, 1},
        {{1, 46}, 5535, "Wreck", {kGreen, kBlue}, {
            {.tap = Point{7, 4}, .lit = {{7, 4}, {6, 4}, {5, 4}, {4, 4}, {4, 3}, {4, 2}, {4, 5}},
             .bubble = Bubble{"Ftue_Goal_Wreck", kWreck, 100}},
            {.tap = Point{0, 3}}}},
        {{1, 51}, 5541, "Sleeper", {kRed}, {
            {.tap = Point{3, 6}, .lit = {{3, 6}, {3, 5}, {3, 4}, {3, 3}, {3, 2}, {2, 3}, {2, 4}, {4, 3}, {4, 4}},
             .bubble = Bubble{"Ftue_Obstacle_Sleeper", kSleeper, 700}}}},
        {{1, 56}, 5546, "TowTruck", {}, {
            {.panel = RibbonPanel,
             .bubble = Bubble{"Ftue_TowTruck_Tutorial_1", kGuideLeft, 100, kUntilBoosterTap},
             .booster = kArrowAtButton},
            {.tap = Point{6, 8}, .lit = {{6, 8}, {6, 7}, {6, 6}, {6, 5}, {4, 5}, {3, 6}, {4, 3}, {2, 3}, {3, 2}},
             .panel = RibbonPanel,
             .bubble = Bubble{"Ftue_TowTruck_Tutorial_2", kGuideLeft, 725}},
            {.booster = kGrant}},
            BoostType::TOWTRUCK, 1},
        {{2, 1}, 6986, "Matches", {kRed, kYellow, kRed, kYellow, kYellow, kRed, kYellow}, {
            {.tap = Point{7, 5}, .lit = {{7, 5}, {6, 5}, {5, 5}, {4, 5}},
             .bubble = Bubble{"Ftue_Flow2_Level1_Match3Red", kGuideLeft, 500}},
            {.tap = Point{5, 0}, .lit = {{5, 0}, {5, 1}, {5, 2}},
             .bubble = Bubble{"Ftue_Flow2_Level1_Match3Yellow", kGuideLeft, 900}},
            {.bubble = Bubble{"Ftue_Flow2_Level1_BeatLevel", kGuideRight, -50, kUntilAnyTap}}}},
        {{2, 2}, 6987, "Goal", {kYellow, kRed, kYellow, kYellow, kRed}, {
            {.tap = Point{3, 6}, .lit = {{3, 6}, {3, 5}, {3, 4}, {4, 5}, {2, 5}},
             .bubble = Bubble{"Ftue_Goal_Garbage", kBin, 520}},
            {.tap = Point{6, 4}, .panel = ObjectivesPanel, .arrow = true,
             .bubble = Bubble{"Ftue_Level_Goal_Info", kGuideRight, 860, kUntilAnyTap, "FTUE_Button_Next"}}}},
        {{2, 3}, 6988, "Limited Moves", {}, {
            {.panel = RibbonPanel, .arrow = true,
             .bubble = Bubble{"Ftue_LimitedMoves_Flow2_Tutorial", kGuideRight, 650, kUntilAnyTap, "FTUE_Button_Next"}}}},
        {{2, 5}, 6990, "Ambulance", {kGreen, kYellow, kRed, kRed}, {
            {.tap = Point{7, 2}, .lit = {{7, 2}, {6, 2}, {5, 2}, {4, 2}, {3, 2}},
             .bubble = Bubble{"Ftue_Goal_Ambulance", kAmbulance, 750}},
            {.tap = Point{7, 4}}}},
        {{2, 7}, 6992, "Flowerbed", {kYellow, kGreen}, {
            {.tap = Point{3, 7}, .lit = {{3, 7}, {3, 6}, {3, 5}, {3, 4}, {2, 5}, {1, 5}},
             .bubble = Bubble{"Ftue_Obstacle_Flowerbed", kFlowerbed, 600}},
            {.tap = Point{4, 7}}}},
        {{2, 10}, 6995, "Joker", {kGreen, kGreen, kGreen, kRed}, {
            {.panel = RibbonPanel,
             .bubble = Bubble{"Ftue_Joker_Tutorial_1", kGuideLeft, 120, kUntilBoosterTap}, .booster = kArrowAtButton},
            {.tap = Point{7, 4}, .lit = {{7, 4}, {6, 4}, {5, 4}, {4, 4}, {3, 4}},
             .bubble = Bubble{"Ftue_Joker_Tutorial_2", kGuideLeft, 650}},
            {.tap = Point{4, 8}, .bubble = Bubble{"Ftue_Joker_Tutorial_3", kGuideLeft, 650}, .booster = kHandAtButton},
            {.booster = kGrant}},
            BoostType::JOKER, 2},
        {{2, 12}, 6997, "Helipad", {kRed, kYellow, kGreen}, {
            {.tap = Point{7, 5}, .lit = {{7, 5}, {6, 5}, {5, 5}, {4, 5}, {3, 5}, {4, 6}, {3, 6}},
             .bubble = Bubble{"Ftue_Goal_Helipad", kHelipad, 550}},
            {.tap = Point{7, 3}}}},
    };
    // clang-format on
}

// A taller screen moves every bubble up, also those below the middle.
BubblePopupParameters CreateBubble(const Bubble& bubble, float aspectRatioModifier) {
    // `stay` becomes three flags: `kUntilMove` sets only `showImmediate`, `kUntilBoosterTap` adds
    // `tapOnBoostPanelToClose`, `kUntilAnyTap` sets only `tapAnywhereToClose`, and `kUntilButton`
    // sets none, which is why its rows name a button. The height is multiplied or divided by its
    // sign: with a modifier of 1.1, 150 becomes 165 and -70 becomes about -63.6, both higher.
    // Multiplying -70 would give -77 and move that bubble down.
    return {.showBlockingBlend = bubble.button != nullptr,
            .showImmediate = bubble.stay == kUntilMove || bubble.stay == kUntilBoosterTap,
            .tapAnywhereToClose = bubble.stay == kUntilAnyTap,
            .tapOnBoostPanelToClose = bubble.stay == kUntilBoosterTap,
            .descriptionLockit = bubble.text,
            .buttonLockit = bubble.button ? bubble.button : "",
            .popupVerticalOffset =
                bubble.height < 0 ? bubble.height / aspectRatioModifier : bubble.height * aspectRatioModifier,
            .spritePath = bubble.icon.sprite,
            .contentsHorizontalOffset = bubble.icon.offset,
            .spriteScale = bubble.icon.scale,
            .flipIconHorizontal = bubble.icon.flipped,
            .alignment = bubble.icon.alignment};
}

TutorialStep CreateStep(const Step& step, BoostType booster, float aspectRatioModifier) {
    // Some results need two members at once. The arrow can point only at the step's own panel, and
    // without a panel it comes out as `None`. The ghost needs a tap, so a step that only shows a
    // bubble has none although `ghost` defaults to true. Steps with `kArrowAtButton` have no tap
    // to end them, so closing the bubble has to move the tutorial on.
    return {.uiHighlightType = step.panel,
            .uiArrowHighlightType = step.arrow ? step.panel : UIHighlightType::None,
            .handPoint = step.tap,
            .useGhost = step.tap && step.ghost,
            .highlightPoints = step.lit,
            .bubblePopupParameters =
                step.bubble ? std::optional(CreateBubble(*step.bubble, aspectRatioModifier)) : std::nullopt,
            .highlightBoostButton = step.booster == kArrowAtButton,
            .boostToGrantAmount = step.booster == kGrant ? kGrantedBoosters : 0,
            .goFurtherOnPopupClose = step.booster == kArrowAtButton,
            .boostHand = step.booster == kHandAtButton ? booster : BoostType::NONE,
            .transparentBoostHandBlend = step.booster == kHandAtButton};
}

}  // namespace

// The heights are worked out once, here, so a screen of another shape needs a new object.
HardcodedTutorials::HardcodedTutorials(float screenHeightToWidth) {
    // The square root softens the effect: a screen 21% taller than the default gives 1.1, and the
    // default itself gives 1, which leaves the heights as written. The ratio must be above zero,
    // since negative heights are divided by the result.
    const float aspectRatioModifier = std::sqrt(screenHeightToWidth / kDefaultAspectRatioModifier);
    // The returned vector lives until the loop ends, so references into it hold. Its `const char*`
    // members point to literals and constants, which outlive it.
    for (const Definition& definition : Definitions()) {
        std::vector<TutorialStep> steps;
        steps.reserve(definition.steps.size());
        for (const Step& step : definition.steps) {
            steps.push_back(CreateStep(step, definition.booster, aspectRatioModifier));
        }
        BoardTutorial tutorial = BoardTutorial::BuiltIn(std::move(steps), definition.booster);
        // Not a key: `Practice` and `Matches` each name two rows.
        tutorial.tutorialTypeName = definition.name;
        tutorial.inGameFreeBoostsAmount = definition.freeMoves;
        // With no cars the member stays unset instead of holding an empty list, and
        // `OverridePredefinedColors` then leaves the supply alone.
        if (!definition.cars.empty()) tutorial.predefinedColors = definition.cars;
        // Both maps get the same key in the same pass, so each tutorial has its place. `tutorial`
        // has been moved from after this line.
        tutorials_.emplace(definition.boardId, std::move(tutorial));
        places_.emplace(definition.boardId, definition.place);
    }
}

// The pointer leads into the map, so it belongs to this object and must not outlive it.
const BoardTutorial* HardcodedTutorials::Find(int boardId) const {
    const auto found = tutorials_.find(boardId);
    return found == tutorials_.end() ? nullptr : &found->second;
}

}  // namespace Jastrel::Gameplay
