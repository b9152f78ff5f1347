/*
 * Gathers the game's feature switches into one content row. Every switch starts off, zero or at
 * its plainest choice, so a feature needs a value from the content to come on. Members ties each
 * field to its content key, including the ones that are only carried along.
 */
#pragma once

#include <vector>

#include "app/common/model/content/kestrel_config.h"
#include "shared/enum_names.h"

namespace Vantor {

CARPOOL_ENUM(RatePopupType, Regular, Simple);

/// The feature switches.
struct Gatekeeper : KestrelStaticData {
    // False until a visitor sets it, as are the other booleans here, so a fresh record enables
    // nothing.
    bool fuelRefillEnabled = false;
    bool eventPopupClose = false;
    bool eventNewBackButton = false;
    bool newBoostBehaviour = false;
    bool multiplyGsCoins = false;  ///< enables the fix that multiplies a saved state's coins
    bool boostGoalClear = false;
    // A record that is never filled keeps Regular; Simple has to be chosen explicitly.
    RatePopupType ratePopupType = RatePopupType::Regular;
    // A number among booleans, so a value above 1 is kept as it is and not folded into true.
    int noLandingPageBeetweenLevels = 0;
    bool addMovesBoostGameplay = false;
    bool endlessLevelActive = false;
    bool enpSegmentDegradation = false;
    int garageUnlockLevel = 0;

    // The content carries these, but the game does not act on them.
    bool logAnalytics = false;
    bool synchronizeNotLoggedIn = false;
    bool eventRRAddMovesAds = false;
    bool eventERRAddMovesAds = false;
    bool eventTAAddMovesAds = false;
    bool arrowAnalytics = false;
    // An empty list is the starting state and is independent of arrowAnalytics: setting one does
    // not change the other.
    std::vector<int> arrowAnalyticsLevels;
    bool newFtueActive = false;
    bool newGdprPopup = false;

    static void Members(auto& member) {
        // The base row goes first, so visitors meet its fields and the remote origin before the
        // switches. Without this call they would not meet them at all.
        KestrelStaticData::Members(member);
        member("fuelRefillEnabled", &Gatekeeper::fuelRefillEnabled);
        member("eventPopupClose", &Gatekeeper::eventPopupClose);
        member("eventNewBackButton", &Gatekeeper::eventNewBackButton);
        member("newBoostBehaviour", &Gatekeeper::newBoostBehaviour);
        member("multiplyGsCoins", &Gatekeeper::multiplyGsCoins);
        member("boostGoalClear", &Gatekeeper::boostGoalClear);
        member("ratePopupType", &Gatekeeper::ratePopupType);
        member("noLandingPageBeetweenLevels", &Gatekeeper::noLandingPageBeetweenLevels);
        member("addMovesBoostGameplay", &Gatekeeper::addMovesBoostGameplay);
        member("endlessLevelActive", &Gatekeeper::endlessLevelActive);
        // The key differs from the field's name here. The visitor sees the string, so the
        // content's spelling belongs in it and the field can be renamed freely.
        member("ENPsegmentDegradation", &Gatekeeper::enpSegmentDegradation);
        member("garageUnlockLevel", &Gatekeeper::garageUnlockLevel);
        member("logAnalytics", &Gatekeeper::logAnalytics);
        member("synchronizeNotLoggedIn", &Gatekeeper::synchronizeNotLoggedIn);
        member("eventRRAddMovesAds", &Gatekeeper::eventRRAddMovesAds);
        member("eventERRAddMovesAds", &Gatekeeper::eventERRAddMovesAds);
        member("eventTAAddMovesAds", &Gatekeeper::eventTAAddMovesAds);
        member("arrowAnalytics", &Gatekeeper::arrowAnalytics);
        member("arrowAnalyticsLevels", &Gatekeeper::arrowAnalyticsLevels);
        member("newFtueActive", &Gatekeeper::newFtueActive);
        member("newGdprPopup", &Gatekeeper::newGdprPopup);
    }
};

}  // namespace Vantor
