/*
 * Checks the saved game state and the models around it: the state survives a trip through JSON,
 * its hash moves only with changes that matter, and counters and requests handle repeated or odd
 * input. A state is usually made by parsing a short text over the defaults, so comparing it with a
 * new GameState shows what that text changed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/shop/model/promo_offer.h"
#include "app/social/model/request_model.h"
#include "app/state/model/game_state.h"
#include "shared/storage/json.h"

namespace Vantor {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(GameState, ReadsWhatWasSavedAndWritesItBackUnchanged) {
    // Boost keys come in several forms: a name, a number such as "4", and CLEAN, which is read as
    // CLOWN. The saved Level of 99 is not what Level() answers later.
    const auto state = JSON::Parse<GameState>(R"({
        "userId": "u1", "Level": 99,
        "playerProgress": {"scores": [500, -1], "enteredPositionToVersion": {"7": 2}},
        "stats": {"coins": 40, "moneySpend": 4.99},
        "boosts": {"boosts": {"JOKER": {"Quantity": 2}, "CLEAN": {"Quantity": 3}, "4": {"Quantity": 0}}},
        "items": {"BuffLivesNoLimit": {"Time": 1800000000000}},
        "progressEventProgress": {"Id": 5, "Current": 3, "State": 4, "Step": 2},
        "starRaceProgress": {"Id": 6, "contestModels": [{"player_id": "p", "score": 9}]},
        "seasonData": {"LeagueId": "stars", "Rewards": [{"Id": 1, "rewardTypes": ["COIN"]}]},
        "RestorablePromoPurchase": {"Id": 8, "type": "RescuePack"}
    })");
    const std::string text = JSON::Stringify(state);
    const auto again = JSON::Parse<GameState>(text);

    EXPECT_EQ(again.Level(), 2);
    EXPECT_EQ(again.playerProgress.enteredPositionToVersion.At(7), 2);
    EXPECT_EQ(again.stats.moneySpend, Money::Parse("4.99"));
    EXPECT_EQ(again.boosts.GetBoostCount(BoostType::JOKER), 2);
    EXPECT_EQ(again.boosts.GetBoostCount(BoostType::CLOWN), 3);
    // Exists asks for an entry, not for stock: nothing in the text gives POLICE a quantity above
    // 0.
    EXPECT_TRUE(again.boosts.Exists(BoostType::POLICE));
    EXPECT_FALSE(again.boosts.Exists(BoostType::TOWTRUCK));
    EXPECT_EQ(again.items.At(ItemType::BuffLivesNoLimit).time, 1800000000000);
    EXPECT_EQ(again.progressEventProgress.ToString(),
              "Id: 5, StartTime: 0, Current: 3, State: Completed, Step: 2, AlreadyShownOnStartup: false");
    EXPECT_EQ(again.starRaceProgress.contestModels.value().at(0).playerId, "p");
    EXPECT_EQ(again.seasonData.rewards.size(), 1U);
    EXPECT_EQ(again.restorablePromoPurchase->type, PromoType::RescuePack);
    EXPECT_EQ(again.GetHashCode(), state.GetHashCode());
    // Writing once more must give the same text, which also covers the members not checked by
    // name.
    EXPECT_EQ(JSON::Stringify(again), text);
}

TEST(GameState, OnlyTheCloudTextHasNullsAndTheyLeaveANewStatesValues) {
    const std::string fresh = JSON::Stringify(GameState{});
    EXPECT_THAT(fresh, Not(HasSubstr("null")));
    EXPECT_THAT(JSON::Stringify(GameState{}, {.writeNulls = true}), HasSubstr(R"("name":null)"));

    const auto state = JSON::Parse<GameState>(R"({"stats": null, "winStreakEventProgress": null, "items": null,
        "playerProgress": {"scores": null}, "PaymentHistories": null, "name": null})");
    // Comparing whole texts shows that a null, for a group or for a single member, left the
    // written defaults in place.
    EXPECT_EQ(JSON::Stringify(state), fresh);
}

TEST(GameState, TheHashFollowsEveryChangeWorthSaving) {
    const struct {
        const char* change;
        bool counts;
    } cases[] = {
        {R"({"shownPopups": {"newBoostNotificationShown": true}})", true},
        {R"({"adsStats": {"Spin": {"watched": 1}}})", true},
        {R"({"kestrelRageValuesMap": {"a": {"State": "InProgress"}}})", true},
        {R"({"happeningProgress": {"State": 1}})", true},
        {R"({"RestorableCoinsPurchase": {"quantity": 1}})", true},
        {R"({"PlayerAnalytics": {"GamesCount": 1}})", true},
        {R"({"PlayerAnalytics": {"SessionCount": 1}})", false},
        {R"({"cognitoLastModifiedDate": 1, "stats": {"lastSeenTime": 1, "lastUpdatedPlayedTime": 1}})", false},
    };
    for (const auto& c : cases) {
        // Each case starts from a new state, so a different hash can come only from the members in
        // its text. The session count and the time stamps must not move it.
        EXPECT_EQ(JSON::Parse<GameState>(c.change).GetHashCode() != GameState{}.GetHashCode(), c.counts) << c.change;
    }
}

TEST(PlayerAnalytics, CountsEachSessionOnceAndKeepsTheCountWithoutOne) {
    // Of the two counts given, the 9 is kept and written back, not the 4.
    auto analytics = JSON::Parse<PlayerAnalytics>(R"({"sessionsCounter": 9, "SessionCount": 4})");
    // An empty session answers -1 and counts nothing, so the first real one makes 10.
    EXPECT_EQ(analytics.SessionCount(""), -1);
    EXPECT_EQ(JSON::Stringify(analytics), R"({"GamesCount":0,"SessionCount":9})");
    EXPECT_EQ(analytics.SessionCount("a"), 10);
    EXPECT_EQ(analytics.SessionCount("a"), 10);
    EXPECT_EQ(analytics.SessionCount("b"), 11);
}

TEST(GameplayCounter, ANewRunStartsItsGameTypeAfresh) {
    GameplayCounter counter;
    counter.Add(GameType::RegularGame, 3, 0);
    counter.Add(GameType::RewardRush, 2, 7);
    counter.Add(GameType::RewardRush, 2, 7);
    EXPECT_EQ(counter.Get(GameType::RewardRush, 2), 2);

    // The last argument moves from 7 to 8, which empties the counts of RewardRush, so its earlier
    // 2 reads 0. RegularGame keeps its own count.
    counter.Add(GameType::RewardRush, 1, 8);
    EXPECT_EQ(counter.Get(GameType::RewardRush, 1), 1);
    EXPECT_EQ(counter.Get(GameType::RewardRush, 2), 0);
    EXPECT_EQ(counter.Get(GameType::RegularGame, 3), 1);
    EXPECT_EQ(counter.Get(GameType::RegularGame, 0), 0);
}

TEST(RequestModel, OnlyAnExactKindWithAReadableTimeIsSupported) {
    const struct {
        const char* data;
        const char* time;
        PlayerRequestType type;
    } cases[] = {
        {"HEART_ASK", "1970-01-01T00:01:00+0000", PlayerRequestType::HEART_ASK},
        {"HEART_ASK_REPLY", "1970-01-01T00:01:00+0000", PlayerRequestType::HEART_ASK_REPLY},
        {"heart_ask", "1970-01-01T00:01:00+0000", PlayerRequestType::UNSUPPORTED},
        {"HEART_ASK", "1970-01-01T00:01:00+0100", PlayerRequestType::UNSUPPORTED},
        {"HEART_ASK", "", PlayerRequestType::UNSUPPORTED},
    };
    for (const auto& c : cases) {
        // The kind must match in its capitals too, and a time with the offset +0100 or no time at
        // all makes the request UNSUPPORTED.
        const auto request = RequestModel::From({.createdTime = c.time, .data = c.data});
        EXPECT_EQ(request.type, c.type) << c.data << ' ' << c.time;
        // The request was created at 60000 ms, so at 61000 its age is 1000.
        if (c.type != PlayerRequestType::UNSUPPORTED) EXPECT_EQ(request.Age(61000), 1000);
    }
}

}  // namespace
}  // namespace Vantor
