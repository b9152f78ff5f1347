/*
 * Describes a level's tutorial and the steps it is made of. A tutorial comes about in two ways:
 * `Members` reads one from the level's text, while `BuiltIn` wraps steps that the caller supplies.
 * The popup and step records have no member list of their own, so they exist in memory only.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay/level/car_static_data.h"
#include "gameplay/level/enums.h"

namespace Jastrel::Gameplay {

// The numbers are spelled out because they have gaps (5 and 9 to 13 are not used). Inserting a
// kind must not shift the others, since levels may store them by number.
enum class TutorialType {
    NONE = 0,
    DEFAULT = 1,
    POLICE_BOOST = 2,
    JOKER_BOOST = 3,
    CLOWN_BOOST = 4,
    EMPTY_TARGET = 6,
    AMBULANCE = 7,
    GARAGE = 8,
    SPRAYER_BOOST = 14,
    Level1 = 15,
    Level2 = 16,
    MoveCount = 17,
    Match4Tutorial = 18,
    Match5Tutorial = 19,
    Blocker = 20,
    Helicopter = 21,
    JOKER_BOOST_V2 = 22,
    DEFAULT_NO_GHOST = 23,
    FTUE2022 = 24,
};
// Repeats every enumerator above; a new one has to be added to both lists to have a name.
CARPOOL_ENUM_NAMES(TutorialType, NONE, DEFAULT, POLICE_BOOST, JOKER_BOOST, CLOWN_BOOST, EMPTY_TARGET, AMBULANCE, GARAGE,
                   SPRAYER_BOOST, Level1, Level2, MoveCount, Match4Tutorial, Match5Tutorial, Blocker, Helicopter,
                   JOKER_BOOST_V2, DEFAULT_NO_GHOST, FTUE2022);

// `None` comes last and has the value 3, so a zeroed value would mean `RibbonPanel`. That is why
// the fields of this type below name their default.
enum class UIHighlightType { RibbonPanel, ScorePanel, ObjectivesPanel, None };

enum class PopupAlignment { NONE, ICON_LEFT, ICON_RIGHT };

struct BubblePopupParameters {
    bool showBlockingBlend = false;
    bool showImmediate = false;  ///< at once, instead of as an item of its step
    bool tapAnywhereToClose = false;
    bool tapOnBoostPanelToClose = false;
    std::string descriptionLockit;
    std::string buttonLockit;
    float popupVerticalOffset = 0;
    std::string spritePath;
    float autoCenteringVerticalPadding = 0;
    float contentsHorizontalOffset = 0;
    // A factor, so its neutral default is 1, unlike the offsets and paddings around it.
    float spriteScale = 1;
    bool flipIconHorizontal = false;
    bool flipIconVertical = false;
    float selfCloseAfterDelay = 0;
    PopupAlignment alignment = PopupAlignment::NONE;
};

/// One step of a built-in tutorial.
struct TutorialStep {
    UIHighlightType uiHighlightType = UIHighlightType::None;
    UIHighlightType uiArrowHighlightType = UIHighlightType::None;
    std::optional<Point> handPoint;
    bool useGhost = false;  ///< also shows a ghost car on `handPoint`
    std::vector<Point> highlightPoints;
    std::optional<BubblePopupParameters> bubblePopupParameters;
    bool highlightBoostButton = false;
    int boostToGrantAmount = 0;
    bool goFurtherOnPopupClose = false;
    BoostType boostHand = BoostType::NONE;  ///< the booster button that the hand points at
    bool transparentBoostHandBlend = false;
    bool isEmptyStep = false;  ///< only waits
};

struct BoardTutorial : CarStaticData {
    std::string tutorialTypeName = "Practice";  ///< for analytics
    // Being optional, this and the next list can tell a key that was absent from a list that is
    // empty.
    std::optional<std::vector<Point>> helperSteps;
    std::optional<std::vector<int>> predefinedColors;  ///< car ids that are served before the queue
    TutorialType type = TutorialType::NONE;
    int inGameFreeBoostsAmount = 0;

    /// Only built-in tutorials have these; a level's text never carries them.
    std::vector<TutorialStep> steps;
    // Not in `Members` either, so a tutorial read from a level keeps `NONE` here.
    BoostType boostType = BoostType::NONE;

    // Members not named here keep their defaults, so the analytics name stays "Practice" unless
    // the caller changes it afterwards. The initialisers have to follow the order in which the
    // members are declared.
    static BoardTutorial BuiltIn(std::vector<TutorialStep> steps, BoostType boostType) {
        return {.type = TutorialType::FTUE2022, .steps = std::move(steps), .boostType = boostType};
    }

    // The keys are the stored spelling and differ from the field names in their capitals, so a
    // field can be renamed freely but its key cannot.
    static void Members(auto& member) {
        CarStaticData::Members(member);
        member("TutorialTypeName", &BoardTutorial::tutorialTypeName);
        member("HelperSteps", &BoardTutorial::helperSteps);
        member("PredefinedColors", &BoardTutorial::predefinedColors);
        member("Type", &BoardTutorial::type);
        member("InGameFreeBoostsAmount", &BoardTutorial::inGameFreeBoostsAmount);
    }
};

}  // namespace Jastrel::Gameplay
