#pragma once

namespace Vantor {

/// The names of animator states and parameters. Each converts to an `AnimatorKey`.
namespace AnimationHashes {

inline constexpr int NONE = 0;

// On the board.
inline constexpr char IDLE[] = "idle";
inline constexpr char IDLE_LEFT[] = "idleLeft";
inline constexpr char IDLE_RIGHT[] = "idleRight";
inline constexpr char IDLE_UP[] = "idleUp";
inline constexpr char IDLE_DOWN[] = "idleDown";
inline constexpr char IDLE_STOP[] = "idleStop";
inline constexpr char JUMP[] = "jump";
inline constexpr char UP[] = "up";
inline constexpr char DOWN[] = "down";
inline constexpr char BOARD_FILLING[] = "filling";
inline constexpr char REMOVE_STATUS[] = "remove";
inline constexpr char FIELD_FINISH[] = "finish";
inline constexpr char CYCLE_OFFSET[] = "cycleOffset";
inline constexpr char REMOVE[] = "remove";
inline constexpr char ROLLER_HIT[] = "rollerHit";
inline constexpr char CHANGE_COLOR[] = "changeColor";
inline constexpr char POLICE_IDLE[] = "idle";
inline constexpr char POLICE_FINISH[] = "finish";
inline constexpr char POLICE_START_LEFT[] = "startLeft";
inline constexpr char POLICE_START_UP[] = "startUp";
inline constexpr char POLICE_START_DOWN[] = "startDown";
inline constexpr char FROM_THREE_TO_TWO[] = "threetotwo";
inline constexpr char FROM_TWO_TO_ONE[] = "twotoone";
inline constexpr char CHANGE[] = "change";

// Popups and screens.
inline constexpr char SHOW_OUT[] = "showOut";
inline constexpr char FIRST_STAR[] = "firstStar";
inline constexpr char SECOND_STAR[] = "secondStar";
inline constexpr char THIRD_STAR[] = "thirdStar";
inline constexpr char SHOW_IN[] = "showIn";
inline constexpr char SHOW_IN_CENTER[] = "showInCenter";
inline constexpr char SHOW_IN_NO_RESET[] = "showInWithoutReset";
inline constexpr char SHOW_IN_NO_RESET_QUIT[] = "showInWithoutResetAndQuit";
inline constexpr char SHOW_WARNING[] = "showWarning";
inline constexpr char SHOW_EVENT[] = "showEvent";
inline constexpr char SCROLLBAR_BOUNCE[] = "scrollbarBounce";
inline constexpr char HIDE[] = "hide";
inline constexpr char SHOW[] = "show";
inline constexpr char ACTIVE[] = "active";
inline constexpr char INACTIVE[] = "inactive";
inline constexpr char BOUNCE[] = "bounce";
inline constexpr char PAYER[] = "payer";
inline constexpr char NON_PAYER[] = "nonPayer";

// The icons of both reward rushes.
inline constexpr char EVENT_ICON_CURRENT_STATE[] = "currentState";
inline constexpr char EVENT_ICON_WIN_STATE[] = "winState";
inline constexpr char EVENT_ICON_ANIMATE_WON[] = "animateWon";
inline constexpr char EVENT_ICON_ANIMATE_LOST[] = "animateLost";
inline constexpr char EVENT_ICON_ANIMATE_LOST_CURRENT[] = "animateLostCurrent";
inline constexpr char EVENT_ICON_ANIMATE_LOST_FIRST[] = "animateLostFirst";
inline constexpr char EVENT_ICON_ANIMATE_START[] = "animateStart";

// Barriers and the garage.
inline constexpr char BARRIER_FILL[] = "BarrierFill";
inline constexpr char BARRIER_HIDE_DOWN[] = "HideBarrierDown";
inline constexpr char BARRIER_HIDE_UP[] = "HideBarrierUp";
inline constexpr char EXTRA_BOOST[] = "boost";
inline constexpr char GARAGE_POINT[] = "point";

// Rewards and the map.
inline constexpr char OneReward[] = "oneReward";
inline constexpr char TwoRewards[] = "twoRewards";
inline constexpr char ThreeRewards[] = "threeRewards";
inline constexpr char FourRewards[] = "fourRewards";
inline constexpr char FiveRewards[] = "fiveRewards";
inline constexpr char SEC[] = "sec";
inline constexpr char THIRD[] = "third";
inline constexpr char MAP_BOUNCE[] = "mapBounce";

// Buttons.
inline constexpr char BUTTON_NORMAL[] = "Normal";
inline constexpr char BUTTON_HIGHLIGHTED[] = "Highlighted";
inline constexpr char BUTTON_PRESSED[] = "Pressed";
inline constexpr char BUTTON_DISABLED[] = "Disabled";

// Effects and events.
inline constexpr char MOVE_DOWN[] = "moveDown";
inline constexpr char MOVE_UP[] = "moveUp";
inline constexpr char DUST[] = "dust";
inline constexpr char RACE[] = "race";
inline constexpr char ExtraMove[] = "extraMove";
inline constexpr char DONE[] = "Done";
inline constexpr char IN_PROGRESS[] = "InProgress";
inline constexpr char BLOCKED[] = "Blocked";
inline constexpr char BLOCKED_TO_INPROGRESS[] = "BlockedToInProgress";
inline constexpr char INPROGRESS_TO_DONE[] = "InProgressToDone";
inline constexpr char Multiply[] = "multiply";
inline constexpr char Front[] = "Front";

}  // namespace AnimationHashes

}  // namespace Vantor
