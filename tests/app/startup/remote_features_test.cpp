/*
 * Feeds hand-written remote feature documents through conversion into Settings and checks the
 * tables that come out. Instance writes the metadata of a feature instance, Apply wraps documents
 * in the server's envelope and runs both conversion steps, and Column reads one field from each
 * row of a table. Later tests pass lists of identifiers to GetChangedFeatureNames, which reports
 * what changed and also edits the settings it is given, so the order of those calls matters. The
 * last test merges remote settings with those of the spreadsheet.
 */
#include "app/startup/remote_features.h"

#include <gmock/gmock.h>

#include "app/content/model/settings.h"
#include "app/startup/pipeline/consolidate_settings_promise.h"
#include "shared/storage/json.h"
#include "shared/text.h"

namespace Vantor {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Times are in milliseconds since 1970, so a day number times this is the start of that day.
constexpr std::int64_t kDay = kMillisecondsPerDay;

/// The metadata of one instance, with a window of one day on each of those days of January 1970.
std::string Instance(int id, const std::vector<int>& days) {
    KestrelBaseConfig config;
    config.featureInstanceId = id;
    // The same number as the instance id, so the lists given to GetChangedFeatureNames can name an
    // instance by the id used here.
    config.identifier = id;
    // The same for every instance, whatever its windows are. It shows up again as the 30 days of
    // sale in the shop test.
    config.endDate = {30 * kDay};
    // Day 2 gives the window from 2 * kDay to 3 * kDay, so neighbouring days touch without
    // overlapping.
    for (const int day : days) config.activationDates.push_back({{day * kDay}, {(day + 1) * kDay}});
    return JSON::Stringify(config);
}

/// Gives the failures' messages.
std::vector<std::string> Apply(Settings& settings, const std::string& name, const std::vector<std::string>& documents) {
    // The documents are pasted in as raw JSON, so even a bad one must be well-formed, or the
    // envelope around it would not parse.
    auto [features, failures] =
        CleanupAndConvertKestrelDictionary("[7, {\"" + name + "\": [" + Join(documents, ",") + "]}]");
    // Filling can fail as well; its failures go behind those of the conversion.
    for (const FeatureFailure& failure : FillSettings(settings, features)) failures.push_back(failure);
    std::vector<std::string> messages;
    for (const FeatureFailure& failure : failures) messages.push_back(failure.message);
    return messages;
}

// Takes a pointer to a data member. The decay turns the reference that invoking it yields into a
// plain type that a vector can hold.
template <class Row, class Member>
auto Column(const Table<Row>& table, Member member) {
    std::vector<std::decay_t<std::invoke_result_t<Member, Row&>>> values;
    for (const auto& row : RowsOf(table)) values.push_back((*row).*member);
    return values;
}

TEST(RemoteFeatures, ABadFeatureIsNamedAndChangesNothing) {
    // Belongs to instance 1 through parentFeatureId.
    const std::string economy = R"({"parentFeatureId": 1, "Id": 4})";
    const struct {
        const char* name;
        std::vector<std::string> documents;
        const char* message;
    } cases[] = {
        {"Parameters", {Instance(1, {})}, "most likely sends only feature instance metadata"},
        {"Parameters", {Instance(1, {}), "[]"}, "Parsing KR feature Parameters failed"},
        {"RewardRush", {Instance(1, {2}), "{}"}, "doesn't send parentFeatureId"},
        {"RewardRush", {Instance(1, {2}), Instance(1, {3}), economy}, "Parsing KR feature RewardRush failed"},
        {"RewardRush",
         {Instance(1, {2}), economy, Instance(2, {}), R"({"parentFeatureId": 2})"},
         "RewardRush does not have activation dates"},
    };
    for (const auto& c : cases) {
        Settings settings;
        // Starts from a valid reward rush, so the comparison below also shows that a failed update
        // leaves the rows of the same feature alone.
        ASSERT_THAT(Apply(settings, "RewardRush", {Instance(1, {1}), economy}), IsEmpty());
        const std::string before = JSON::Stringify(settings);
        // One message and no more: a bad feature is reported once.
        EXPECT_THAT(Apply(settings, c.name, c.documents), ElementsAre(HasSubstr(c.message)));
        EXPECT_EQ(JSON::Stringify(settings), before) << c.message;
    }
    // An envelope that is no array is an exception and not a failure in the list, since no feature
    // can be named.
    EXPECT_ANY_THROW(CleanupAndConvertKestrelDictionary("{}"));
}

TEST(RemoteFeatures, FragmentsMergeAndTheFirstModelKeepsAWindow) {
    Settings settings;
    // Instances 1 and 2 both claim day 2, and instance 3 has a window but no model. Instance 1
    // comes in two fragments that share its parentFeatureId.
    Apply(settings, "RewardRush",
          {Instance(1, {1, 2}), Instance(2, {2, 3}), Instance(3, {4}),
           R"({"parentFeatureId": 1, "Id": 10, "name": "a", "boards": [1, 2]})",
           R"({"parentFeatureId": 1, "name": null, "boards": [2, 3]})", R"({"parentFeatureId": 2, "Id": 20})"});
    // Days 1 and 2 go to model 10. Model 20 is left with day 3, and day 4 gets no row.
    EXPECT_THAT(Column(settings.eventCalendar, &EventCalendar::rewardRushId), ElementsAre(10, 10, 20));
    // There is a model row for each calendar row, and the null in the second fragment does not
    // erase the name "a".
    EXPECT_THAT(Column(settings.rewardRush, &RewardRushModel::name), ElementsAre("a", "a", ""));
    // Lists are united: [1, 2] and [2, 3] give 1, 2, 3.
    EXPECT_THAT(settings.rewardRush->at(0)->boards, ElementsAre(1, 2, 3));

    Apply(settings, "StarRace",
          {Instance(1, {3, 5}), R"({"parentFeatureId": 1, "Id": 6, "contestRewardsList": [{}, {}]})"});
    // The nested list moves to a table of its own, and Children finds its rows again from the star
    // race.
    EXPECT_EQ(settings.contestRewards->size(), 2U);
    EXPECT_THAT(settings.starRace->at(0)->Children(settings.contestRewards),
                ElementsAre(testing::NotNull(), testing::NotNull()));

    // Naming just identifier 1 takes out the whole reward rush, instance 2 included. The unknown 2
    // listed for StarRace does not cost it its rows.
    GetChangedFeatureNames(settings, {{"StarRace", {1, 2}}, {"RewardRush", {1}}});
    EXPECT_THAT(*settings.rewardRush, IsEmpty());
    EXPECT_THAT(Column(settings.eventCalendar, &EventCalendar::startDate), ElementsAre(3 * kDay, 5 * kDay));
}

TEST(RemoteFeatures, OffersPopupsAndShopsGetTheirCalendarsAndIds) {
    Settings settings;
    Apply(settings, "PromoOffer",
          {Instance(1, {1}), Instance(2, {2, 3}), Instance(3, {4}), R"({"parentFeatureId": 1, "Id": 5})",
           R"({"parentFeatureId": 2, "Id": 5})", R"({"parentFeatureId": 3, "Id": 6, "type": "StarterPack"})"});
    // Two instances with the Id 5 make one offer, and the calendar keeps the windows of the later
    // one, days 2 and 3. The starter pack becomes an offer without a calendar row.
    EXPECT_THAT(Column(settings.promoOffer, &PromoOffer::id), ElementsAre(5, 6));
    EXPECT_THAT(Column(settings.promoCalendar, &PromoCalendar::startDate), ElementsAre(2 * kDay, 3 * kDay));

    Apply(settings, "CommunicationPopups",
          {Instance(1, {1, 2}), Instance(2, {3}), R"({"parentFeatureId": 1})", R"({"parentFeatureId": 2})"});
    // Popups sent without an Id are given one. The first covers two windows as popup 1, and the
    // next becomes 3, not 2.
    EXPECT_THAT(Column(settings.communicationCalendar, &CommunicationCalendar::popupId), ElementsAre(1, 1, 3));

    Apply(settings, "ShopCoins", {Instance(1, {}), R"([{"Id": 9, "isSaleActive": true}, {"Id": 9}])"});
    // Unlike offers, packs with the same Id both stay, numbered by their place in the list.
    EXPECT_THAT(Column(settings.shopCoins, &ExchangePack::position), ElementsAre(1, 2));
    EXPECT_THAT(Column(settings.shopCoins, &ExchangePack::saleDuration), ElementsAre(30 * kDay, 30 * kDay));
}

TEST(RemoteFeatures, OnlyOtherIdentifiersMakeAFeatureChanged) {
    Settings settings;
    // The known identifiers are the instance's own 3 together with the 1 and 2 in the document.
    Apply(settings, "Parameters", {Instance(3, {}), R"([{"identifiers": [1, 2]}])"});
    // Order and repeats make no difference.
    EXPECT_THAT(GetChangedFeatureNames(settings, {{"Parameters", {3, 2, 1, 1}}}).names, IsEmpty());
    // The 4 is new, and LosingFlow is not held at all, so both count as changed.
    EXPECT_THAT(GetChangedFeatureNames(settings, {{"Parameters", {1, 2, 3, 4}}, {"LosingFlow", {1, 2}}}).names,
                ElementsAre("Parameters", "LosingFlow"));
    // Fewer identifiers are no change either.
    EXPECT_THAT(GetChangedFeatureNames(settings, {{"Parameters", {1}}}).names, IsEmpty());
    EXPECT_EQ(settings.parameters->size(), 1U) << "it is always active";
}

// The stored copy is written again only when this says so.
TEST(RemoteFeatures, TheLocalSettingsCountAsAlteredOnlyWhenSomethingWasTakenOutOrPutIn) {
    Settings settings;
    ASSERT_THAT(Apply(settings, "RewardRush", {Instance(1, {1}), R"({"parentFeatureId": 1, "Id": 4})"}), IsEmpty());
    const FeatureIdentifiers listed = {{"RewardRush", {1, 2}}};
    EXPECT_TRUE(GetChangedFeatureNames(settings, listed).alteredLocalSettings) << "the other lists were missing";
    // The same list again finds nothing left to do, because the call before has already edited the
    // settings.
    EXPECT_FALSE(GetChangedFeatureNames(settings, listed).alteredLocalSettings);
    EXPECT_TRUE(GetChangedFeatureNames(settings, {}).alteredLocalSettings) << "the reward rush was withdrawn";
    EXPECT_THAT(*settings.rewardRush, IsEmpty());
    EXPECT_FALSE(GetChangedFeatureNames(settings, {}).alteredLocalSettings);
}

TEST(CombineSettings, TheSpreadsheetWinsUntilItHandsOver) {
    // Adds one calendar row. Fields that are not set read as -1 after ClearAllFields, and an
    // adventure of 0 means none.
    const auto schedule = [](Settings& settings, int rewardRush, int adventure) {
        const auto row = EnsureRows(settings.eventCalendar).emplace_back(std::make_shared<EventCalendar>());
        row->ClearAllFields();
        row->SetEntry(CalendarFeature::RewardRush, rewardRush, 1);
        if (adventure > 0) row->SetEntry(CalendarFeature::TropicalAdventure, adventure, 1);
    };
    auto spreadsheet = JSON::Parse<Settings>(R"({"Parameters": [{}], "Boosts": []})");
    auto remote = JSON::Parse<Settings>(R"({"Boosts": [{}], "Episodes": [{}]})");
    schedule(spreadsheet, 3, 5);
    schedule(spreadsheet, 4, 0);
    schedule(remote, 9, 0);

    Settings merged = CombineSettings(remote, spreadsheet);
    // A list that is present but empty in the spreadsheet still wins; one that it lacks, like the
    // episodes, comes from the remote side.
    EXPECT_THAT(*merged.boosts, IsEmpty());
    EXPECT_EQ(merged.episodes, remote.episodes);
    EXPECT_EQ(merged.eventCalendar, spreadsheet.eventCalendar);

    // Switches the hand-over on in the first Parameters row of the spreadsheet.
    spreadsheet.parameters->at(0)->enableKestrelRageTransition = true;
    merged = CombineSettings(remote, spreadsheet);
    EXPECT_EQ(merged.boosts, remote.boosts);
    // The first spreadsheet row loses reward rush 3 but stays for its adventure 5. The second held
    // nothing but a reward rush and goes, and the remote row follows.
    EXPECT_THAT(Column(merged.eventCalendar, &EventCalendar::rewardRushId), ElementsAre(-1, 9));
    EXPECT_THAT(Column(merged.eventCalendar, &EventCalendar::tropicalAdventureId), ElementsAre(5, -1));

    spreadsheet.eventCalendar.reset();
    EXPECT_EQ(CombineSettings(remote, spreadsheet).eventCalendar, remote.eventCalendar);
}

}  // namespace

}  // namespace Vantor
