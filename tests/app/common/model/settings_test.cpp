/*
 * Checks what content rows and event settings become once read from JSON: the defaults they keep,
 * the values worked out from them and the input they refuse. The typical test parses a short text
 * and asks the resulting row. Remote supplies the dates that an event configuration must have,
 * while Describe and kLetters turn rewards into short texts for one matcher to compare.
 */
#include "app/content/model/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/model/car_color_types.h"
#include "app/common/model/content/reward_format_utils.h"
#include "app/content/model/database_schema_generator.h"
#include "shared/storage/json.h"
#include "tests/support/log_capture.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A remote configuration with two windows, the later one first.
std::string Remote(const std::string& members) {
    // A comma follows the given members at once, so they must be at least one whole pair. The
    // second window ends at 5 s though it starts at 10 s, which makes its length negative.
    return "{" + members + R"(, "startDate": "1970-01-01", "endDate": "1970-02-01", "activationDates": [
        {"fromDate": "1970-01-01T00:01:00.900Z", "toDate": "1970-01-01T00:02:00.100Z"},
        {"fromDate": "1970-01-01T00:00:10Z", "toDate": "1970-01-01T00:00:05Z"}]})";
}

// Each unit as its first letter: "2h"; counts plain.
const RewardFormatUtils::RewardWords kLetters{
    {[](TimeFormatUtils::TimeUnit unit, std::int64_t amount) {
         // The enum's value is the index into the letters, so the units must be numbered 0 to 3 in
         // this order; hours, at 1, give "h".
         return std::to_string(amount) + "dhms"[static_cast<int>(unit)];
     },
     [](const std::string& larger, const std::string& smaller) { return larger + " " + smaller; }},
    [](std::int64_t number) { return "x" + std::to_string(number); }};

std::vector<std::string> Describe(const std::vector<Reward>& rewards) {
    std::vector<std::string> texts;
    texts.reserve(rewards.size());
    for (const Reward& reward : rewards)
        texts.push_back(EnumName(reward.Type()) + " " + RewardFormatUtils::ToRewardText(reward, kLetters));
    return texts;
}

TEST(Settings, AnAbsentTableStaysApartFromAnEmptyOneWhenStored) {
    const auto read = JSON::Parse<Settings>(R"({"Ads": [], "Boosts": null, "Parameters": [{"startCoins": 7}],
        "LosingFlow": )" + Remote(R"("enable": true)") +
                                            "}");
    // The checks below ask the second reading, so both the reader and the writer must keep an
    // empty list apart from null.
    const auto settings = JSON::Parse<Settings>(JSON::Stringify(read));
    EXPECT_TRUE(settings.ads);
    EXPECT_FALSE(settings.boosts);
    EXPECT_FALSE(settings.goldenGrandPrix);
    EXPECT_TRUE(settings.losingFlow->enable);
    EXPECT_EQ(RowsOf(settings.parameters).at(0)->startCoins, 7);
    EXPECT_EQ(RowsOf(settings.parameters).at(0)->maxLifes, 2);
}

TEST(Settings, ARemoteConfigurationNeedsItsDates) {
    for (const char* windows : {"", R"(, "activationDates": null)"}) {
        const std::string config =
            R"({"startDate": "2026-01-01", "endDate": "2026-01-02")" + std::string(windows) + "}";
        EXPECT_THROW(JSON::Parse<Settings>(R"({"LosingFlow": )" + config + "}"), JsonError) << config;
    }
}

TEST(Settings, WindowsKeepTheirOrderAndTheCalendarDropsFractions) {
    const auto config = JSON::Parse<WinStreakEventConfig>(Remote(R"("segmentId": 1)"));
    // Both ends lose their fractions before the subtraction: 60.9 s becomes 60000 and 120.1 s
    // becomes 120000, so the length is 60000. The backward window stays in the list with -5000.
    EXPECT_THAT(config.GetFeatureStartAndDurationInMs(),
                ElementsAre(DurationModel{60000, 60000}, DurationModel{10000, -5000}));
    // Here the fractions count: 120100 - 60900 = 59200, for the window listed first.
    EXPECT_EQ(config.BuildDurationModel(), (DurationModel{60900, 59200}));
    EXPECT_EQ(config.GateSegmentId(), 0);
    EXPECT_FALSE(config.IsValid());
}

TEST(Rewards, EachStagePairsItsNamesWithQuantities) {
    const auto model =
        JSON::Parse<TropicalAdventureModel>(R"({"rewardTypes": ["money", "Heart"], "rewardQuantities": [5],
        "reward3Types": ["lives_nolimit", "cake"], "reward3Quantities": [7200000, 2]})");
    // The second kind has no quantity beside it and gets 1. Other spellings are understood:
    // "money" is COIN and "Heart" is LIFE.
    EXPECT_THAT(Describe(model.PackRewards()), ElementsAre("COIN x5", "LIFE x1"));
    EXPECT_THAT(model.StageRewards(1), IsEmpty());
    // Stage 2 reads the reward3 lists, and 7200000 ms make two hours. An unknown kind stays as
    // NONE with its quantity.
    EXPECT_THAT(Describe(model.StageRewards(2)), ElementsAre("LIVES_NOLIMIT 2h", "NONE x2"));
    EXPECT_THAT(model.StageRewards(3), IsEmpty());
}

TEST(Rewards, AKindWithoutATextIsLoggedAndBlank) {
    const Testing::LogCapture log;
    EXPECT_EQ(RewardFormatUtils::ToRewardText(1, RewardType::WS_GOLDEN_GARAGEBOOST, kLetters), "");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Unknown RewardType to format")));
}

TEST(Rewards, ARangeIsTwoIntegersOnTwoLines) {
    const struct {
        const char* text;
        int minimum;
        int maximum;
    } cases[] = {{"2\n5", 2, 5}, {"2-5", 0, 0}, {"2\nfive", 0, 0}, {"1\n2\n3", 0, 0}};
    // A text that is not exactly two integers gives 0 and 0, never the half that could be read:
    // "2\nfive" does not keep its 2.
    for (const auto& c : cases) {
        RangeReward reward;
        reward.range = c.text;
        EXPECT_EQ(reward.RewardRange().minimum, c.minimum) << c.text;
        EXPECT_EQ(reward.RewardRange().maximum, c.maximum) << c.text;
    }
}

TEST(ProgressEventConfig, AStepThatCannotBePlayedIsReportedAndInvalid) {
    const struct {
        const char* step;
        bool valid;
    } cases[] = {
        {R"({"taskType": "collectCardboards", "taskRequirement": "3"})", true},
        {R"({"taskType": "WINLEVELS", "taskRequirement": 3})", true},
        {R"({"taskType": "fly", "taskRequirement": "3"})", false},
        {R"({"taskType": "getStars", "taskRequirement": "0"})", false},
        {R"({"taskType": "getStars", "taskRequirement": "many"})", false},
    };
    for (const auto& c : cases) {
        // A new capture for each step, so that one step's error cannot count against the next. It
        // covers parsing as well as IsValid.
        const Testing::LogCapture log;
        const auto config = JSON::Parse<ProgressEventConfig>(Remote(R"("eventItems": [)" + std::string(c.step) + "]"));
        EXPECT_EQ(config.IsValid(), c.valid) << c.step;
        EXPECT_EQ(log.errors.empty(), c.valid) << c.step;
    }
}

TEST(StarRaceModel, ItsOwnPrizesJoinTheSettingsUnderNewIds) {
    auto settings = JSON::Parse<Settings>(R"({"ContestRewards": [{"Id": 0}, {"Id": 1}]})");
    auto race = JSON::Parse<StarRaceModel>(R"({"contestRewardsList": [{"icon": "gold"}, {"icon": "silver"}]})");
    // The settings already use the ids 0 and 1, so the race's two prizes get 2 and 3. Children can
    // find them in the settings' table only after this call.
    race.SetContestRewards(settings.contestRewards);
    EXPECT_THAT(race.contestRewards, ElementsAre(2, 3));
    EXPECT_EQ(race.Children(settings.contestRewards).at(1)->icon, "silver");
}

TEST(EventCalendar, EachFeatureHasItsOwnPairOfKeys) {
    auto row = JSON::Parse<EventCalendar>(
        R"({"rewardRushId": 1, "RR_duration": 10, "extendedRewardRushId": 2, "ERR_duration": 20,
        "tropicalAdventureId": 3, "TA_duration": 30, "star_race_id": 4, "SR_duration": 40, "splashscreens_id": 5,
        "splashscreens_duration": 50})");
    int id = 0;
    // The ids in the text rise in the order of kCalendarFeatures, each duration being ten times
    // the id, so the third feature answers 3 and 30. Clearing them one by one shows that the
    // others keep their values.
    for (const CalendarFeature feature : kCalendarFeatures) {
        EXPECT_EQ(row.GetEntryId(feature), ++id);
        EXPECT_EQ(row.GetEntryDuration(feature), id * 10);
        EXPECT_FALSE(row.AreAllFieldsEmpty());
        row.ClearField(feature);
    }
    EXPECT_TRUE(row.AreAllFieldsEmpty());
}

TEST(PromoOffer, KindsAreNamesAndMayBeBlank) {
    const auto offer = JSON::Parse<PromoOffer>(R"({"type": "", "popupType": ""})");
    EXPECT_THAT(JSON::Stringify(offer), HasSubstr(R"("type":"Default","popupType":"Generic")"));
    EXPECT_THROW(JSON::Parse<PromoOffer>(R"({"type": "Bargain"})"), JsonError);
}

TEST(ProductPack, OnlyAppleIdsCarryTheBundle) {
    auto pack = JSON::Parse<ExchangePack>(R"({"googleId": "g", "appleId": "a"})");
    const StoreFront apple{StoreFront::Kind::Apple, "com.cars"};
    EXPECT_EQ(pack.GetStoreId({StoreFront::Kind::Google, "com.cars"}), "g");
    EXPECT_EQ(pack.GetStoreId(apple), "com.cars.a");
    pack.appleId.clear();
    // Without an Apple id there is no store id at all, not a bare bundle; the unique key still
    // holds the bundle and its dot.
    EXPECT_EQ(pack.GetStoreId(apple), "");
    EXPECT_EQ(pack.UniqueKey(apple).storeId, "com.cars.");
}

TEST(CarColorTypes, AnAssetsSplashIsThatOfTheFirstColourFound) {
    using namespace CarColorTypes;
    // "red" stands earlier in the text, yet blue is the answer, so the position in the name does
    // not decide. Capitals do not matter either.
    EXPECT_EQ(GetSplashColorFromAsset("redAndBLUE"), GetSplashColorFromFieldColor(FieldColor::Blue));
    EXPECT_EQ(GetSplashColorFromAsset("joker").a, 0);
}

TEST(DatabaseSchema, ListsTheAuthoredTablesAndTheirListColumns) {
    const std::string schema = DatabaseSchemaGenerator::GenerateDatabaseSchema();
    EXPECT_EQ(JsonDocument::Parse(schema).Root().Size(), 3U);
    // These are compared as raw text, so the order of the columns and the lack of spaces count
    // too.
    for (const char* part :
         {R"({"name":"AbTests","fields":["id","percentage","target"],"oneToMany":[])",
          R"("testId","id","testId"],"oneToMany":["gamesRequiredToChangeSeed","regularSeeds")",
          R"("oneToManyType":["number","string")", R"({"name":"Lockits","fields":["code","id","testId"])"}) {
        EXPECT_THAT(schema, HasSubstr(part));
    }
}

}  // namespace
}  // namespace Vantor
