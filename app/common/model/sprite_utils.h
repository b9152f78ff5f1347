/*
 * Collects the sprite paths that views share, and picks the ones that depend on a colour, a
 * stopper or a cell. The paths carry no file extension, unlike templates such as kArrow in
 * PrefabUtils. Most are character arrays, so == between two of them compares addresses; wrap one
 * in a std::string_view to compare text.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/common/model/primitives.h"
#include "gameplay/level/enums.h"

namespace Vantor {

namespace SpriteUtils {

inline constexpr char kCoinIcon[] = "icons/icon_Coin_2x";
inline constexpr char kLifeIcon[] = "icons/icon_Heart10_2x";
inline constexpr char kLogo[] = "Logos/LogoJastrel";
inline constexpr char kUiBackgroundSpritePath[] = "GFX/UI_BGScreen";
inline constexpr char kFakeAvatarHead[] = "fakeAva/GuideHead";

// Board pieces.
inline constexpr char kAmbulance[] = "ambulance/Ambulance_Lights";
// Railroad, rally road and race road each have the same four shapes: two straights and two
// corners. A new kind of road needs all four to match them.
inline constexpr char kRailroadHorizontal[] = "Railroad/RailroadHorizontal";
inline constexpr char kRailroadVertical[] = "Railroad/RailroadVertical";
inline constexpr char kRailroadDown[] = "Railroad/RailroadCornerDown";
inline constexpr char kRailroadUp[] = "Railroad/RailroadCornerUp";
inline constexpr char kRallyroadHorizontal[] = "Rally/RallyroadHorizontal";
inline constexpr char kRallyroadVertical[] = "Rally/RallyroadVertical";
inline constexpr char kRallyroadDown[] = "Rally/RallyroadCornerDown";
inline constexpr char kRallyroadUp[] = "Rally/RallyroadCornerUp";
inline constexpr char kRaceroadHorizontal[] = "Race/RaceroadHorizontal";
inline constexpr char kRaceroadVertical[] = "Race/RaceroadVertical";
inline constexpr char kRaceroadDown[] = "Race/RaceroadCornerDown";
inline constexpr char kRaceroadUp[] = "Race/RaceroadCornerUp";

// Stoppers and blockers.
inline constexpr char kStopSleep[] = "SignSleep/SignSleep";
// GetStopperSprite returns this one, kStopSleep and kStopTar by state. The bin and the flower bed
// below are not among its results.
inline constexpr char kStopBlockade[] = "SignBlockade/SignBlockade";
inline constexpr char kStopTar[] = "Tar/TarPool";
inline constexpr char kTrashBin[] = "RoadBlockade/Bin";
inline constexpr char kFlowerBlockade[] = "FlowerBlocker/Flowerbed";

// Events and targets.
inline constexpr char kDefaultRushEventsBackground[] = "LiveOps/RewardRush/BGGameview";
inline constexpr char kChopperLanding[] = "helicopterLanding/helicopterLanding";
inline constexpr char kChopperLandingTutorial[] = "helicopterLanding/helicopterLandingTutorial";
inline constexpr char kGrass[] = "grass/Grass";
inline constexpr char kSnow[] = "snow/Snow";
inline constexpr char kRallyStart[] = "Rally/RallyStart_N";
// The size is deduced, so a path can be added without a count. The elements are plain const char
// pointers.
inline constexpr std::array kRaceFinishes = {"Race/RaceFinish_ES", "Race/RaceFinish_ESW", "Race/RaceFinish_NESW",
                                             "Race/RaceFinish_NS", "Race/RaceFinish_S"};

// Planes and taxis.
inline constexpr char kSmallRunwayHorizontal[] = "AirPlane/LandingStrip/Road_Horizontal";
inline constexpr char kSmallRunwayVertical[] = "AirPlane/LandingStrip/Road_Vertical";
inline constexpr char kBigRunwayHorizontal[] = "AirPlane/LandingStrip/Road_Horizontal_Big";
inline constexpr char kBigRunwayVertical[] = "AirPlane/LandingStrip/Road_Vertical_Big";
// Small and big planes lie in folders of different depth, "AirPlane/Airplane/Small" and
// "AirPlane/Big", so one path cannot be made from the other by swapping the size.
inline constexpr char kSmallPlaneFront[] = "AirPlane/Airplane/Small/AirPlaneSmall_Front";
inline constexpr char kSmallPlaneSide[] = "AirPlane/Airplane/Small/AirPlaneSmall_Side";
inline constexpr char kBigPlaneFront[] = "AirPlane/Big/AirPlaneBig_Front";
inline constexpr char kBigPlaneSide[] = "AirPlane/Big/AirPlaneBig_Side";
inline constexpr char kTaxiParking[] = "Taxi/Parking";
/// The editor's palette icons of runways: "4x1_hori" to "7x2_vert" (length, width, direction).
inline constexpr std::string_view kAirplaneIconsPath = "AirPlane/Icons/";
// These four are complete paths, whereas kAirplaneIconsPath is a prefix that needs an icon name
// after it: "AirPlane/Icons/" and "4x1_hori" make "AirPlane/Icons/4x1_hori".
inline constexpr char kRunwayBigHorEditor[] = "AirPlane/Icons/RoadHorizontalBigEditor";
inline constexpr char kRunwayBigVerEditor[] = "AirPlane/Icons/RoadVerticalBigEditor";
inline constexpr char kRunwayHorEditor[] = "AirPlane/Icons/RoadHorizontalEditor";
inline constexpr char kRunwayVerEditor[] = "AirPlane/Icons/RoadVerticalEditor";

// Level popups.
inline constexpr char kStartLevelCoinIndicatorBackgroundNormal[] = "LevelWin/reward_Indicator_Normal";
inline constexpr char kStartLevelCoinIndicatorBackgroundHard[] = "LevelWin/reward_Indicator_Hard";
// Spelt "GoldenGrandPrix" here but "Golden_grand_prix" in the backgrounds and frames below, so a
// path cannot be put together from the name of the game type.
inline constexpr char kStartLevelCoinIndicatorBackgroundGrandPrix[] = "LevelWin/reward_Indicator_GoldenGrandPrix";
// Ribbons come as normal and hard only; a Grand Prix level has a background and an inner frame of
// its own but no ribbon here.
inline constexpr char kWinRibbonNormal[] = "LevelWin/win_Ribbon_Normal";
inline constexpr char kWinRibbonHard[] = "LevelWin/win_Ribbon_Hard";
inline constexpr char kWinBackgroundNormal[] = "LevelWin/win_Background_Normal";
inline constexpr char kWinBackgroundHard[] = "LevelWin/win_Background_Hard";
inline constexpr char kWinBackgroundGrandPrix[] = "LevelWin/win_Background_Golden_grand_prix";
inline constexpr char kWinInnerFrameNormal[] = "LevelWin/win_InnerBoxFrame_Normal";
inline constexpr char kWinInnerFrameHard[] = "LevelWin/win_InnerBoxFrame_Hard";
inline constexpr char kWinInnerFrameGrandPrix[] = "LevelWin/win_InnerBoxFrame_Golden_grand_prix";
inline constexpr char kLosePromoFrameNormal[] = "LevelLose/winBGDarkTransparentBlue";
// The hard files start with a capital W and the normal ones with a small w. Keep the difference,
// as paths can be case-sensitive.
inline constexpr char kLosePromoFrameHard[] = "LevelLose/WinBGDarkTransparentRed";
inline constexpr char kLosePromoBglightNormal[] = "LevelLose/winBGLightBlue";
inline constexpr char kLosePromoBglightHard[] = "LevelLose/WinBGLightRed";

// Tutorials and unlock popups.
inline constexpr char kIconTooltipCone[] = "IconTooltip/iconTooltip_cone";
inline constexpr char kIconTooltipLock[] = "IconTooltip/iconTooltip_lock";
inline constexpr char kIconTooltipSign[] = "IconTooltip/iconTooltip_sign";
inline constexpr char kIconTooltipSleep[] = "IconTooltip/iconTooltip_sleep";
inline constexpr char kIconTooltipTrain[] = "IconTooltip/iconTooltip_train";
inline constexpr char kIconTooltipWreck[] = "IconTooltip/iconTooltip_wreck";
inline constexpr char kUnlockPopupClown[] = "UnlockPopup/unlockPopup_clown";
// The other four popups match the boosters that EnumCaster::GetFullScreenPopupType knows; the
// garage has no booster there.
inline constexpr char kUnlockPopupGarage[] = "UnlockPopup/unlockPopup_garage";
inline constexpr char kUnlockPopupJoker[] = "UnlockPopup/unlockPopup_joker";
inline constexpr char kUnlockPopupPolice[] = "UnlockPopup/unlockPopup_police";
inline constexpr char kUnlockPopupTowTruck[] = "UnlockPopup/unlockPopup_tow_truck";

std::string GetTarpaulinSprite(FieldColor tarpaulin);
/// Empty for a value that is no stopper.
std::string GetStopperSprite(int stop);

}  // namespace SpriteUtils

namespace TileUtils {

inline constexpr char kTileDark[] = "Board/TileDark";
inline constexpr char kTileLight[] = "Board/TileLight";

// Gives a checkerboard: (0,0) and (1,1) are dark, (1,0) and (0,1) light. Comparing with 0 also
// holds for negative cells, where the remainder of an odd sum is -1: (-1,0) is light.
inline bool IsDarkTile(Point cell) {
    return (cell.x + cell.y) % 2 == 0;
}

// The result points to one of the two constants above, so it is never null, lasts as long as the
// program and must not be freed.
inline const char* GetTileResource(Point cell) {
    return IsDarkTile(cell) ? kTileDark : kTileLight;
}

}  // namespace TileUtils

}  // namespace Vantor
