#pragma once

#include "app/map/views/visit.h"

/// The steps of the entrance chain. Each ends at once when it has nothing to show.
namespace Vantor::Entrance {

// road_steps.cpp
Task<> InitConquerAction(Visit& visit);
void PrepareEpisode(Visit& visit);
Task<> UnlockEpisodeAction(Visit& visit);
Task<> DefaultScrollAction(Visit& visit);
Task<> CallRegisteredAction(Visit& visit);
Task<> OpenNextAction(Visit& visit);
enum class Walk { Halfway, Home };
/// The avatar sets off for the level that it has unlocked, and the camera goes with it.
Task<> WalkOn(Visit& visit, Walk walk);

// unlock_steps.cpp
Task<> UnlockFbPopupAction(Visit& visit);
bool IsSpinTutorialDue(const MapScreen& map);
Task<> UnlockSpinAction(Visit& visit);
bool IsRewardRushTutorialDue(const MapScreen& map);
Task<> UnlockRewardRushAction(Visit& visit);
Task<> UnlockGarageAction(Visit& visit);
Task<> UnlockBoostAction(Visit& visit);
Task<> FirstTimeOnLandingPageAction(Visit& visit);
Task<> UnlockWinStreakEventAction(Visit& visit);

// notice_steps.cpp
Task<> ShowSplashAdAction(Visit& visit);
void PrepareRemoveAdsPromo(Visit& visit);
Task<> ShowRemoveAdsPromoAction(Visit& visit);
Task<> SyncStarRaceScoreAction(Visit& visit);
Task<> ShowReviewAction(Visit& visit);
Task<> ShowStarRaceProgressAction(Visit& visit);
Task<> ShowUpdateAction(Visit& visit);
Task<> ShowNewBoostSystemInfoAction(Visit& visit);
Task<> OpenPersonalizedAdsAction(Visit& visit);

}  // namespace Vantor::Entrance
