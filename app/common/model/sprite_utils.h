#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/common/model/primitives.h"
#include "gameplay/level/enums.h"

namespace Vantor {

namespace SpriteUtils {

inline constexpr char COIN_ICON[] = "icons/icon_Coin_2x";
inline constexpr char LIFE_ICON[] = "icons/icon_Heart10_2x";
inline constexpr char Logo[] = "Logos/LogoJastrel";
inline constexpr char UI_BACKGROUND_SPRITE_PATH[] = "GFX/UI_BGScreen";
inline constexpr char FAKE_AVATAR_HEAD[] = "fakeAva/GuideHead";

// Board pieces.
inline constexpr char AMBULANCE[] = "ambulance/Ambulance_Lights";
inline constexpr char RAILROAD_HORIZONTAL[] = "Railroad/RailroadHorizontal";
inline constexpr char RAILROAD_VERTICAL[] = "Railroad/RailroadVertical";
inline constexpr char RAILROAD_DOWN[] = "Railroad/RailroadCornerDown";
inline constexpr char RAILROAD_UP[] = "Railroad/RailroadCornerUp";
inline constexpr char RALLYROAD_HORIZONTAL[] = "Rally/RallyroadHorizontal";
inline constexpr char RALLYROAD_VERTICAL[] = "Rally/RallyroadVertical";
inline constexpr char RALLYROAD_DOWN[] = "Rally/RallyroadCornerDown";
inline constexpr char RALLYROAD_UP[] = "Rally/RallyroadCornerUp";
inline constexpr char RACEROAD_HORIZONTAL[] = "Race/RaceroadHorizontal";
inline constexpr char RACEROAD_VERTICAL[] = "Race/RaceroadVertical";
inline constexpr char RACEROAD_DOWN[] = "Race/RaceroadCornerDown";
inline constexpr char RACEROAD_UP[] = "Race/RaceroadCornerUp";

// Stoppers and blockers.
inline constexpr char STOP_SLEEP[] = "SignSleep/SignSleep";
inline constexpr char STOP_BLOCKADE[] = "SignBlockade/SignBlockade";
inline constexpr char STOP_TAR[] = "Tar/TarPool";
inline constexpr char TRASH_BIN[] = "RoadBlockade/Bin";
inline constexpr char FLOWER_BlOCADE[] = "FlowerBlocker/Flowerbed";

// Events and targets.
inline constexpr char DEFAULT_RUSH_EVENTS_BACKGROUND[] = "LiveOps/RewardRush/BGGameview";
inline constexpr char CHOPPER_LANDING[] = "helicopterLanding/helicopterLanding";
inline constexpr char CHOPPER_LANDING_TUTORIAL[] = "helicopterLanding/helicopterLandingTutorial";
inline constexpr char GRASS[] = "grass/Grass";
inline constexpr char SNOW[] = "snow/Snow";
inline constexpr char RALLY_START[] = "Rally/RallyStart_N";
inline constexpr std::array RACE_FINISHES = {"Race/RaceFinish_ES", "Race/RaceFinish_ESW", "Race/RaceFinish_NESW",
                                             "Race/RaceFinish_NS", "Race/RaceFinish_S"};

// Planes and taxis.
inline constexpr char SMALL_RUNWAY_HORIZONTAL[] = "AirPlane/LandingStrip/Road_Horizontal";
inline constexpr char SMALL_RUNWAY_VERTICAL[] = "AirPlane/LandingStrip/Road_Vertical";
inline constexpr char BIG_RUNWAY_HORIZONTAL[] = "AirPlane/LandingStrip/Road_Horizontal_Big";
inline constexpr char BIG_RUNWAY_VERTICAL[] = "AirPlane/LandingStrip/Road_Vertical_Big";
inline constexpr char SMALL_PLANE_FRONT[] = "AirPlane/Airplane/Small/AirPlaneSmall_Front";
inline constexpr char SMALL_PLANE_SIDE[] = "AirPlane/Airplane/Small/AirPlaneSmall_Side";
inline constexpr char BIG_PLANE_FRONT[] = "AirPlane/Big/AirPlaneBig_Front";
inline constexpr char BIG_PLANE_SIDE[] = "AirPlane/Big/AirPlaneBig_Side";
inline constexpr char TAXI_PARKING[] = "Taxi/Parking";
/// The editor's palette icons of runways: "4x1_hori" to "7x2_vert" (length, width, direction).
inline constexpr std::string_view AIRPLANE_ICONS_PATH = "AirPlane/Icons/";
inline constexpr char RUNWAY_BIG_HOR_EDITOR[] = "AirPlane/Icons/RoadHorizontalBigEditor";
inline constexpr char RUNWAY_BIG_VER_EDITOR[] = "AirPlane/Icons/RoadVerticalBigEditor";
inline constexpr char RUNWAY_HOR_EDITOR[] = "AirPlane/Icons/RoadHorizontalEditor";
inline constexpr char RUNWAY_VER_EDITOR[] = "AirPlane/Icons/RoadVerticalEditor";

// Level popups.
inline constexpr char START_LEVEL_COIN_INDICATOR_BACKGROUND_NORMAL[] = "LevelWin/reward_Indicator_Normal";
inline constexpr char START_LEVEL_COIN_INDICATOR_BACKGROUND_HARD[] = "LevelWin/reward_Indicator_Hard";
inline constexpr char START_LEVEL_COIN_INDICATOR_BACKGROUND_GRAND_PRIX[] = "LevelWin/reward_Indicator_GoldenGrandPrix";
inline constexpr char WIN_RIBBON_NORMAL[] = "LevelWin/win_Ribbon_Normal";
inline constexpr char WIN_RIBBON_HARD[] = "LevelWin/win_Ribbon_Hard";
inline constexpr char WIN_BACKGROUND_NORMAL[] = "LevelWin/win_Background_Normal";
inline constexpr char WIN_BACKGROUND_HARD[] = "LevelWin/win_Background_Hard";
inline constexpr char WIN_BACKGROUND_GRAND_PRIX[] = "LevelWin/win_Background_Golden_grand_prix";
inline constexpr char WIN_INNER_FRAME_NORMAL[] = "LevelWin/win_InnerBoxFrame_Normal";
inline constexpr char WIN_INNER_FRAME_HARD[] = "LevelWin/win_InnerBoxFrame_Hard";
inline constexpr char WIN_INNER_FRAME_GRAND_PRIX[] = "LevelWin/win_InnerBoxFrame_Golden_grand_prix";
inline constexpr char LOSE_PROMO_FRAME_NORMAL[] = "LevelLose/winBGDarkTransparentBlue";
inline constexpr char LOSE_PROMO_FRAME_HARD[] = "LevelLose/WinBGDarkTransparentRed";
inline constexpr char LOSE_PROMO_BGLIGHT_NORMAL[] = "LevelLose/winBGLightBlue";
inline constexpr char LOSE_PROMO_BGLIGHT_HARD[] = "LevelLose/WinBGLightRed";

// Tutorials and unlock popups.
inline constexpr char ICON_TOOLTIP_CONE[] = "IconTooltip/iconTooltip_cone";
inline constexpr char ICON_TOOLTIP_LOCK[] = "IconTooltip/iconTooltip_lock";
inline constexpr char ICON_TOOLTIP_SIGN[] = "IconTooltip/iconTooltip_sign";
inline constexpr char ICON_TOOLTIP_SLEEP[] = "IconTooltip/iconTooltip_sleep";
inline constexpr char ICON_TOOLTIP_TRAIN[] = "IconTooltip/iconTooltip_train";
inline constexpr char ICON_TOOLTIP_WRECK[] = "IconTooltip/iconTooltip_wreck";
inline constexpr char UNLOCK_POPUP_CLOWN[] = "UnlockPopup/unlockPopup_clown";
inline constexpr char UNLOCK_POPUP_GARAGE[] = "UnlockPopup/unlockPopup_garage";
inline constexpr char UNLOCK_POPUP_JOKER[] = "UnlockPopup/unlockPopup_joker";
inline constexpr char UNLOCK_POPUP_POLICE[] = "UnlockPopup/unlockPopup_police";
inline constexpr char UNLOCK_POPUP_TOW_TRUCK[] = "UnlockPopup/unlockPopup_tow_truck";

std::string GetTarpaulinSprite(FieldColor tarpaulin);
/// Empty for a value that is no stopper.
std::string GetStopperSprite(int stop);

}  // namespace SpriteUtils

namespace TileUtils {

inline constexpr char TILE_DARK[] = "Board/TileDark";
inline constexpr char TILE_LIGHT[] = "Board/TileLight";

inline bool IsDarkTile(Point cell) {
    return (cell.x + cell.y) % 2 == 0;
}

inline const char* GetTileResource(Point cell) {
    return IsDarkTile(cell) ? TILE_DARK : TILE_LIGHT;
}

}  // namespace TileUtils

}  // namespace Vantor
