/*
 * Holds what the game knows of a league: its settings and season times, the players of a bucket,
 * and the season that the player competes in with its prizes. The league and player records are
 * plain data, bound to their names by `Members`. Two values of a league are worked out on demand
 * from its other fields. The season record keeps its prize packs in the order of places, which is
 * what lets a final position be turned directly into a prize.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/model/primitives.h"
#include "shared/storage/record.h"

namespace Vantor {

/// A range of divisions that counts as one.
struct SuperdivisionMappingData {
    int superdivisionId = 0;
    // `Mapping` takes `end` for a division of the range itself, so the range includes it.
    int start = 0;
    int end = 0;

    static void Members(auto& member) {
        member("superdivisionId", &SuperdivisionMappingData::superdivisionId);
        member("start", &SuperdivisionMappingData::start);
        member("end", &SuperdivisionMappingData::end);
    }
};

/// The highest division and superdivision of a league.
struct SuperdivisionMapping {
    // Both stay 0 for a league without superdivision ranges.
    int maxDivision = 0;
    int maxSuperdivision = 0;

    static void Members(auto& member) {
        member("MaxDivision", &SuperdivisionMapping::maxDivision);
        member("MaxSuperdivision", &SuperdivisionMapping::maxSuperdivision);
    }
};

/// A league's settings and its current season. Times are Unix seconds.
struct LeagueData {
    bool active = false;
    int defaultScore = 0;
    int maximumScore = 0;
    int seasonNumber = 0;
    int promoteZone = 0;
    int bucketSize = 0;
    int divisionCount = 0;
    std::string leagueId;
    std::string gameId;
    int bucketsCount = 0;
    std::string seasonPeriod;
    // Unsigned, like `start` and `end`: subtracting a later time from an earlier one wraps to a
    // huge number instead of going negative. The star race's window is in milliseconds, so these
    // seconds need scaling before the two are compared.
    std::uint64_t nextSeasonStart = 0;
    bool blockedDuringEndSeason = false;
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    bool serverLeague = false;
    int leaguePeriod = 0;
    int doublePromotionCount = 0;
    int promotionCount = 0;
    int demotionCount = 0;
    int doubleDemotionCount = 0;
    bool autoAddingPlayersToBuckets = false;
    std::string destinationServerLeague;
    std::string formula;
    bool markAsActive = false;
    int decreasePercent = 0;
    bool isCountryLeague = false;
    std::vector<SuperdivisionMappingData> superdivisions;  ///< read from the server's answer, and never saved

    // The default period of 0 means that the history is not limited.
    bool HasLimitedHistory() const { return leaguePeriod > 0; }

    SuperdivisionMapping Mapping() const {
        // The two maxima are taken independently and start from 0, so the order of the ranges does
        // not matter. Superdivision 1 with divisions 1 to 5 and superdivision 2 with divisions 6
        // to 9 give a highest division of 9 and a highest superdivision of 2.
        SuperdivisionMapping highest;
        for (const SuperdivisionMappingData& range : superdivisions) {
            highest.maxDivision = std::max(highest.maxDivision, range.end);
            highest.maxSuperdivision = std::max(highest.maxSuperdivision, range.superdivisionId);
        }
        return highest;
    }

    static void Members(auto& member) {
        member("active", &LeagueData::active);
        member("defaultScore", &LeagueData::defaultScore);
        member("maximumScore", &LeagueData::maximumScore);
        member("seasonNumber", &LeagueData::seasonNumber);
        member("promoteZone", &LeagueData::promoteZone);
        member("bucketSize", &LeagueData::bucketSize);
        member("divisionCount", &LeagueData::divisionCount);
        member("leagueId", &LeagueData::leagueId);
        member("gameId", &LeagueData::gameId);
        member("bucketsCount", &LeagueData::bucketsCount);
        member("seasonPeriod", &LeagueData::seasonPeriod);
        member("nextSeasonStart", &LeagueData::nextSeasonStart);
        member("blockedDuringEndSeason", &LeagueData::blockedDuringEndSeason);
        member("start", &LeagueData::start);
        member("end", &LeagueData::end);
        member("serverLeague", &LeagueData::serverLeague);
        member("leaguePeriod", &LeagueData::leaguePeriod);
        member("doublePromotionCount", &LeagueData::doublePromotionCount);
        member("promotionCount", &LeagueData::promotionCount);
        member("demotionCount", &LeagueData::demotionCount);
        member("doubleDemotionCount", &LeagueData::doubleDemotionCount);
        member("autoAddingPlayersToBuckets", &LeagueData::autoAddingPlayersToBuckets);
        member("destinationServerLeague", &LeagueData::destinationServerLeague);
        member("formula", &LeagueData::formula);
        member("markAsActive", &LeagueData::markAsActive);
        member("decreasePercent", &LeagueData::decreasePercent);
        member("isCountryLeague", &LeagueData::isCountryLeague);
        member("superdivisions", &LeagueData::superdivisions, kLegacy);
        // Worked out when asked, so there is no second field to keep in step. As the ranges are
        // not saved, a league restored from a save has none until the server answers, and
        // `Mapping` then gives zeros.
        member("SuperdivisionMapping", Computed(&LeagueData::Mapping));
        member("HasLimitedHistory", Computed(&LeagueData::HasLimitedHistory));
    }
};

struct LeaguePlayerData {
    std::string playerId;
    std::string playerName;
    // The default 0 is no place at all, and `PrizeOfPlace` answers it with no prize.
    int position = 0;  ///< counts from 1
    int score = 0;
    int division = 0;
    bool isRemoved = false;
    bool isActive = false;
    std::string customData;
    std::string lastPosition;
    // Without a value there is no earlier number, which a plain 0 could not tell apart from a real
    // one.
    std::optional<int> lastPositionNumber;

    static void Members(auto& member) {
        member("playerId", &LeaguePlayerData::playerId);
        member("playerName", &LeaguePlayerData::playerName);
        member("position", &LeaguePlayerData::position);
        member("score", &LeaguePlayerData::score);
        member("division", &LeaguePlayerData::division);
        member("isRemoved", &LeaguePlayerData::isRemoved);
        member("isActive", &LeaguePlayerData::isActive);
        member("customData", &LeaguePlayerData::customData);
        member("lastPosition", &LeaguePlayerData::lastPosition);
        member("lastPositionNumber", &LeaguePlayerData::lastPositionNumber);
    }
};

/// The players of one bucket.
struct LeaguePlayersList {
    // A copy of its own, not a reference into `list`: a change to one does not reach the other.
    std::optional<LeaguePlayerData> currentUser;
    std::vector<LeaguePlayerData> list;

    static void Members(auto& member) {
        member("currentUser", &LeaguePlayersList::currentUser);
        member("list", &LeaguePlayersList::list);
    }
};

// Declared only, which is enough for the shared pointers below. Code that looks inside a pack,
// such as `PrizeOfPlace`, must be compiled where the full type is known.
struct ContestRewards;

/// The star race season that the player takes part in, with the prizes it promised.
struct LeagueSeasonData {
    int liveOpsId = 0;
    int seasonId = 0;
    std::string leagueId;
    // The index is the place minus one. A place that wins nothing must keep its slot, as a null or
    // empty pack, because removing it would move the prizes of all later places up by one.
    std::vector<std::shared_ptr<ContestRewards>> rewards;

    /// The season's prize packs by final place, the first place's first.
    void SaveRewards(std::vector<std::shared_ptr<ContestRewards>> packs) { rewards = std::move(packs); }
    /// The pack that a final place (counted from 1) wins, or none where the place wins nothing.
    const ContestRewards* PrizeOfPlace(int position) const;
    /// A season of another event and another number: one that the player has not been part of yet.
    bool IsEventAndSeasonChanged(const LeagueSeasonData& other) const {
        // Both numbers must differ. Against event 7 in season 12, event 8 in season 13 is a
        // change, but event 8 in season 12 or event 7 in season 13 is not.
        return liveOpsId != other.liveOpsId && seasonId != other.seasonId;
    }

    static void Members(auto& member) {
        // These keys begin with a capital, unlike the field names, and data written under them is
        // found again only by the same spelling.
        member("LiveOpsId", &LeagueSeasonData::liveOpsId);
        member("SeasonId", &LeagueSeasonData::seasonId);
        member("LeagueId", &LeagueSeasonData::leagueId);
        member("Rewards", &LeagueSeasonData::rewards);
    }
};

}  // namespace Vantor
