/*
 * Collects the game-wide tuning numbers in one content row: lives, coins, spins, returning
 * players, popups and downloads. The initialisers are what a fresh record holds until a visitor
 * overwrites them through Members. Because it extends the shared content row, it can also carry
 * the remote feature that supplied it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/common/model/content/kestrel_config.h"

namespace Vantor {

/// The game's global numbers. Times are in milliseconds and prices in coins.
struct Parameters : KestrelStaticData {
    // Lives and fuel.
    int maxLifes = 2;
    // This price and the life refill time start above zero, while the fuel amounts and fuel price
    // below start at zero.
    int refillCost = 100;
    // The default is 100 seconds. Times use 64 bits because an int of milliseconds runs out after
    // about 24.8 days: 25 days are 2,160,000,000, above its limit of 2,147,483,647.
    std::int64_t refillDuration = 100000;
    int maxFuels = 0;
    int refillFuel = 0;
    int refillFuelCost = 0;
    // Separate from refillDuration, so lives and fuel can be timed differently although both start
    // at 100 seconds.
    std::int64_t fuelRefillDuration = 100000;

    // Coins and gifts.
    int startCoins = 0;
    int regularLevelCoins = 0;
    int hardLevelCoins = 0;
    int boostUnlockBonus = 0;
    // Starts at 100, unlike the zero amounts around it, so a record that was never filled still
    // names a reward.
    int updateRewardQuantity = 100;

    // In and around a level.
    int continuesMoves = 0;
    // Has its own key and value beside continuesMoves; changing one leaves the other as it was.
    int rescuepackContinuesMoves = 0;
    int rescuepackAdditionalCoins = 0;
    int suggestBoostMinFailCount = 0;
    int collectObjectsCount = 0;
    int rushHourUnlock = 0;  ///< the map position from which a win plays the rush hour

    // The daily spin.
    int spinCost = 50;
    // A different limit from trulyFreeSpinCap below, with its own key and a narrower type.
    int dailySpinDailyCap = 0;
    int dailySpinAutoOpen = 0;   ///< the level from which it opens by itself
    bool trulyFreeSpin = false;  ///< the free spin comes back with time, not for an ad
    std::int64_t trulyFreeSpinCap = 0;

    // A player who returns after `churnTime`.
    std::int64_t churnTime = 0;
    int churnEasing = 0;
    // Types and quantities are two separate lists, and nothing here ties their lengths together.
    // Code that walks them side by side has to mind both sizes.
    std::vector<std::string> churnRewardTypes;
    std::vector<int> churnRewardQuantities;

    // Prompts and popups.
    std::string popupsOrder;
    // A list, so there can be several positions; an empty one, the starting state, names none.
    std::vector<int> reviewPositions;
    std::int64_t removeAdsOfferCooldown = 0;
    std::int64_t eventIntroPopupInterval = 0;
    // 100 seconds by default, whereas the two intervals above start at zero and so impose no wait
    // until they are set.
    std::int64_t iosPushCooldown = 100000;
    std::int64_t rewardedAdsDuration = 100000;
    int minLevelUpdate = 0;
    // The one level threshold in this group that does not start at zero: a fresh record already
    // holds 6.
    int personalizedAdsPopupMinLevel = 6;
    int fbLoginCoins = 0;
    int fbLoginIconLevel = 0;
    int fbLoginPopupLevel = 0;

    // Downloads and remote configuration.
    int addresablePeLevelOffset = 0;  ///< a live op's assets are fetched so many levels early
    // Milliseconds, while the offset above counts levels, so the two cannot be compared or added.
    std::int64_t splashScreenDownloadInAdvanceTime = 0;
    bool enableKestrelRageTransition = false;  ///< remote tables win over the content tables
    bool shouldNotSaveToCognito = false;

    // Field and key are tied only by these lines. A field added above without a line here keeps
    // its initialiser whatever the content says, and changing a key string cuts the field off from
    // content that uses the old one.
    static void Members(auto& member) {
        // Visits the inherited id and remote origin first; this function hides the base version,
        // so they are reached only by this call.
        KestrelStaticData::Members(member);
        member("maxLifes", &Parameters::maxLifes);
        member("refillCost", &Parameters::refillCost);
        member("refillDuration", &Parameters::refillDuration);
        member("maxFuels", &Parameters::maxFuels);
        member("refillFuel", &Parameters::refillFuel);
        member("refillFuelCost", &Parameters::refillFuelCost);
        member("fuelRefillDuration", &Parameters::fuelRefillDuration);
        member("startCoins", &Parameters::startCoins);
        member("regularLevelCoins", &Parameters::regularLevelCoins);
        member("hardLevelCoins", &Parameters::hardLevelCoins);
        member("boostUnlockBonus", &Parameters::boostUnlockBonus);
        // The key begins with a capital, unlike the field and the other keys, so it should not be
        // tidied to match without changing the content as well.
        member("UpdateRewardQuantity", &Parameters::updateRewardQuantity);
        member("continuesMoves", &Parameters::continuesMoves);
        member("rescuepackContinuesMoves", &Parameters::rescuepackContinuesMoves);
        member("rescuepackAdditionalCoins", &Parameters::rescuepackAdditionalCoins);
        member("suggestBoostMinFailCount", &Parameters::suggestBoostMinFailCount);
        member("collectObjectsCount", &Parameters::collectObjectsCount);
        member("rushHourUnlock", &Parameters::rushHourUnlock);
        member("spinCost", &Parameters::spinCost);
        member("dailySpinDailyCap", &Parameters::dailySpinDailyCap);
        member("dailySpinAutoOpen", &Parameters::dailySpinAutoOpen);
        member("trulyFreeSpin", &Parameters::trulyFreeSpin);
        member("trulyFreeSpinCap", &Parameters::trulyFreeSpinCap);
        member("churnTime", &Parameters::churnTime);
        member("churnEasing", &Parameters::churnEasing);
        member("churnRewardTypes", &Parameters::churnRewardTypes);
        member("churnRewardQuantities", &Parameters::churnRewardQuantities);
        member("popupsOrder", &Parameters::popupsOrder);
        member("reviewPositions", &Parameters::reviewPositions);
        member("removeAdsOfferCooldown", &Parameters::removeAdsOfferCooldown);
        member("eventIntroPopupInterval", &Parameters::eventIntroPopupInterval);
        member("iosPushCooldown", &Parameters::iosPushCooldown);
        member("rewardedAdsDuration", &Parameters::rewardedAdsDuration);
        member("minLevelUpdate", &Parameters::minLevelUpdate);
        member("personalizedAdsPopupMinLevel", &Parameters::personalizedAdsPopupMinLevel);
        member("fbLoginCoins", &Parameters::fbLoginCoins);
        member("fbLoginIconLevel", &Parameters::fbLoginIconLevel);
        member("fbLoginPopupLevel", &Parameters::fbLoginPopupLevel);
        // The key has the same unusual spelling as the field. Respelling the field is a code
        // change alone, but respelling the key also affects the data.
        member("addresablePeLevelOffset", &Parameters::addresablePeLevelOffset);
        member("splashScreenDownloadInAdvanceTime", &Parameters::splashScreenDownloadInAdvanceTime);
        member("enableKestrelRageTransition", &Parameters::enableKestrelRageTransition);
        member("shouldNotSaveToCognito", &Parameters::shouldNotSaveToCognito);
    }
};

}  // namespace Vantor
