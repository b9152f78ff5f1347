/*
 * Holds the texts by which code addresses animator states and parameters, so that a name is
 * spelled in one place. The constants are `inline constexpr`, so every source file that includes
 * them shares one object for each. Some constants hold equal text, and the text does not always
 * follow the constant's name, so go by the string when matching an animator.
 */
#pragma once

namespace Vantor {

/// The names of animator states and parameters. Each converts to an `AnimatorKey`.
namespace AnimationHashes {

// An `int`, unlike the rest, which are character arrays. Being a variable and not a literal 0, it
// does not convert to a null `const char*`.
inline constexpr int kNone = 0;

// On the board.
inline constexpr char kIdle[] = "idle";
inline constexpr char kIdleLeft[] = "idleLeft";
inline constexpr char kIdleRight[] = "idleRight";
inline constexpr char kIdleUp[] = "idleUp";
inline constexpr char kIdleDown[] = "idleDown";
inline constexpr char kIdleStop[] = "idleStop";
inline constexpr char kJump[] = "jump";
inline constexpr char kUp[] = "up";
inline constexpr char kDown[] = "down";
inline constexpr char kBoardFilling[] = "filling";
inline constexpr char kRemoveStatus[] = "remove";
inline constexpr char kFieldFinish[] = "finish";
inline constexpr char kCycleOffset[] = "cycleOffset";
// The same text as `kRemoveStatus`. They are still two arrays, so `==` between them compares
// addresses and not letters; compare through `std::string_view` instead.
inline constexpr char kRemove[] = "remove";
inline constexpr char kRollerHit[] = "rollerHit";
inline constexpr char kChangeColor[] = "changeColor";
// Equal in text to `kIdle`, as `kPoliceFinish` is to `kFieldFinish`. Changing one of a pair leaves
// the other as it was.
inline constexpr char kPoliceIdle[] = "idle";
inline constexpr char kPoliceFinish[] = "finish";
inline constexpr char kPoliceStartLeft[] = "startLeft";
inline constexpr char kPoliceStartUp[] = "startUp";
inline constexpr char kPoliceStartDown[] = "startDown";
// All lower case, as is `kFromTwoToOne`, while `idleLeft` and its like use inner capitals.
inline constexpr char kFromThreeToTwo[] = "threetotwo";
inline constexpr char kFromTwoToOne[] = "twotoone";
inline constexpr char kChange[] = "change";

// Popups and screens.
inline constexpr char kShowOut[] = "showOut";
inline constexpr char kFirstStar[] = "firstStar";
inline constexpr char kSecondStar[] = "secondStar";
inline constexpr char kThirdStar[] = "thirdStar";
inline constexpr char kShowIn[] = "showIn";
inline constexpr char kShowInCenter[] = "showInCenter";
// The text says "Without" where the constant says "No", so a search for the constant's name does
// not find the string.
inline constexpr char kShowInNoReset[] = "showInWithoutReset";
inline constexpr char kShowInNoResetQuit[] = "showInWithoutResetAndQuit";
inline constexpr char kShowWarning[] = "showWarning";
inline constexpr char kShowEvent[] = "showEvent";
inline constexpr char kScrollbarBounce[] = "scrollbarBounce";
inline constexpr char kHide[] = "hide";
inline constexpr char kShow[] = "show";
inline constexpr char kActive[] = "active";
inline constexpr char kInactive[] = "inactive";
inline constexpr char kBounce[] = "bounce";
inline constexpr char kPayer[] = "payer";
inline constexpr char kNonPayer[] = "nonPayer";

// The icons of both reward rushes.
inline constexpr char kEventIconCurrentState[] = "currentState";
inline constexpr char kEventIconWinState[] = "winState";
inline constexpr char kEventIconAnimateWon[] = "animateWon";
inline constexpr char kEventIconAnimateLost[] = "animateLost";
inline constexpr char kEventIconAnimateLostCurrent[] = "animateLostCurrent";
inline constexpr char kEventIconAnimateLostFirst[] = "animateLostFirst";
inline constexpr char kEventIconAnimateStart[] = "animateStart";

// Barriers and the garage.
inline constexpr char kBarrierFill[] = "BarrierFill";
// The word order is swapped: the constant starts with Barrier, the text with Hide.
inline constexpr char kBarrierHideDown[] = "HideBarrierDown";
inline constexpr char kBarrierHideUp[] = "HideBarrierUp";
inline constexpr char kExtraBoost[] = "boost";
inline constexpr char kGaragePoint[] = "point";

// Rewards and the map.
inline constexpr char kOneReward[] = "oneReward";
inline constexpr char kTwoRewards[] = "twoRewards";
inline constexpr char kThreeRewards[] = "threeRewards";
inline constexpr char kFourRewards[] = "fourRewards";
inline constexpr char kFiveRewards[] = "fiveRewards";
inline constexpr char kSec[] = "sec";
inline constexpr char kThird[] = "third";
inline constexpr char kMapBounce[] = "mapBounce";

// Buttons.
inline constexpr char kButtonNormal[] = "Normal";
inline constexpr char kButtonHighlighted[] = "Highlighted";
inline constexpr char kButtonPressed[] = "Pressed";
inline constexpr char kButtonDisabled[] = "Disabled";

// Effects and events.
inline constexpr char kMoveDown[] = "moveDown";
inline constexpr char kMoveUp[] = "moveUp";
inline constexpr char kDust[] = "dust";
inline constexpr char kRace[] = "race";
inline constexpr char kExtraMove[] = "extraMove";
// Capitalised, unlike `kActive` or `kShow`. Keep the case of each text when editing.
inline constexpr char kDone[] = "Done";
inline constexpr char kInProgress[] = "InProgress";
inline constexpr char kBlocked[] = "Blocked";
// The text has a capital P in "InProgress", though the constant's name does not.
inline constexpr char kBlockedToInprogress[] = "BlockedToInProgress";
inline constexpr char kInprogressToDone[] = "InProgressToDone";
inline constexpr char kMultiply[] = "multiply";
inline constexpr char kFront[] = "Front";

}  // namespace AnimationHashes

}  // namespace Vantor
