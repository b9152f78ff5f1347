#pragma once

#include <cstdint>
#include <vector>

#include "app/common/model/primitives.h"
#include "shared/money.h"
#include "shared/storage/record.h"

namespace Vantor {

/// The player's counters and timers. A time of 0 means never.
struct GamerStats {
    int coins = 0;
    int lifes = 0;
    std::int64_t lastRefillTime = 0;
    std::int64_t lastUpdatedPlayedTime = 0;   ///< when a day in a row was last counted
    std::int64_t notificationPromptTime = 0;  ///< the earliest time to ask again
    std::int64_t completedAdsCount = 0;
    std::int64_t lastWatchedAdTime = 0;
    std::int64_t lastShownRemoveAdsOffer = 0;
    Money moneySpend;  ///< in the store's own currency
    std::int64_t firstLogin = 0;
    std::int64_t lastFuelTime = 0;
    int fuels = 0;
    bool allowedNotifications = false;
    std::int64_t lastSeenTime = 0;
    int churnEasingLeft = 0;  ///< easier games still owed to a returning player
    int dailySpinDailyCapLeft = 0;
    std::int64_t dailyFreeSpinClaimTimestamp = 0;

    static void Members(auto& member) {
        member("coins", &GamerStats::coins);
        member("lifes", &GamerStats::lifes);
        member("lastRefillTime", &GamerStats::lastRefillTime);
        member("lastUpdatedPlayedTime", &GamerStats::lastUpdatedPlayedTime, kHashIgnore);
        member("notificationPromptTime", &GamerStats::notificationPromptTime);
        member("completedAdsCount", &GamerStats::completedAdsCount);
        member("lastWatchedAdTime", &GamerStats::lastWatchedAdTime);
        member("lastShownRemoveAdsOffer", &GamerStats::lastShownRemoveAdsOffer);
        member("moneySpend", &GamerStats::moneySpend);
        member("firstLogin", &GamerStats::firstLogin);
        member("lastFuelTime", &GamerStats::lastFuelTime);
        member("fuels", &GamerStats::fuels);
        member("allowedNotifications", &GamerStats::allowedNotifications);
        member("lastSeenTime", &GamerStats::lastSeenTime, kHashIgnore);
        member("churnEasingLeft", &GamerStats::churnEasingLeft);
        member("dailySpinDailyCapLeft", &GamerStats::dailySpinDailyCapLeft);
        member("dailyFreeSpinClaimTimestamp", &GamerStats::dailyFreeSpinClaimTimestamp);
    }
};

struct AdsStats {
    std::int64_t startCountigTime = 0;  ///< when the first ad of the current capping window was watched
    int watched = 0;
    std::int64_t lastWatchedAdTime = 0;

    static void Members(auto& member) {
        member("startCountigTime", &AdsStats::startCountigTime);
        member("watched", &AdsStats::watched);
        member("lastWatchedAdTime", &AdsStats::lastWatchedAdTime);
    }
};

struct PaymentHistory {
    std::int64_t paymentDate = 0;
    Money priceUsd;  ///< in whole cents

    static void Members(auto& member) {
        member("paymentDate", &PaymentHistory::paymentDate);
        member("priceUsd", &PaymentHistory::priceUsd);
    }
};

/// How often an offer was shown.
struct PromoModel {
    int id = 0;
    std::int64_t lastDayNumber = 0;  ///< in days since 1970
    int lastDayCount = 0;
    std::int64_t startTime = 0;  ///< of an offer that has no start date of its own

    static void Members(auto& member) {
        member("id", &PromoModel::id);
        member("lastDayNumber", &PromoModel::lastDayNumber);
        member("lastDayCount", &PromoModel::lastDayCount);
        member("startTime", &PromoModel::startTime);
    }
};

struct Promos {
    std::vector<PromoModel> values;

    static void Members(auto& member) { member("values", &Promos::values); }
};

struct SpinResults {
    OrderedMap<int, int> idToCount;

    static void Members(auto& member) { member("idToCount", &SpinResults::idToCount); }
};

struct ShownPopups {
    bool newBoostNotificationShown = false;

    static void Members(auto& member) { member("newBoostNotificationShown", &ShownPopups::newBoostNotificationShown); }
};

}  // namespace Vantor
