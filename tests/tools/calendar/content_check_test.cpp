/*
 * Runs the content checker over the baked events content, first as it stands and then with one
 * fault at a time planted in it. The settings are the baked spreadsheet merged with the built-in
 * remote features, and the names they may refer to are gathered from the English texts, the atlas
 * index and the template sources. Two further tests compare the stored schedule tables with what
 * the schedule generator yields, and lay the demo variant over the content. All this is read from
 * disk, so the baked data folder has to be filled before the tests run.
 */
#include "tools/calendar/content_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/model/content/content_paths.h"
#include "app/common/model/content/localization.h"
#include "app/startup/pipeline/consolidate_settings_promise.h"
#include "app/startup/remote_features.h"
#include "engine/platform/native/disk_files.h"
#include "shared/storage/compressed_json.h"
#include "shared/storage/files.h"
#include "tests/support/folders.h"
#include "tools/calendar/schedule.h"
#include "tools/common/file_tree.h"

namespace Calendar {
namespace {

namespace fs = std::filesystem;
using namespace Vantor;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The built-in templates of the live-op screens, which the content names and the screens are still to bring.
const std::set<std::string> kScreenTemplatesToCome = {
    "Promo/PromoPopup.prefab",
    "RewardRushExtended/RewardRushExtendedIntroPopup.prefab",
    "RewardRushExtended/RewardRushExtendedScreen1.prefab",
    "RewardRushExtended/RewardRushExtendedScreen2.prefab",
    "RewardRushExtended/RewardRushExtendedScreen3.prefab",
    "MiniEpisode/TropicalAdventureIntroPopup.prefab",
    "ProgressEvent/ProgressEventPopup.prefab",
};

/// The content as the game installs it: the baked spreadsheet, merged with the built-in remote features.
Settings BuiltInContent() {
    const fs::path data = BakedDataFolder();
    const auto spreadsheet = JSON::Deserialize<Settings>(ReadFile(data / ResourcePaths::kSettings)).value();
    Settings remote;
    const auto features = JSON::Parse<FeatureDictionary>(ReadFile(data / ResourcePaths::kRemoteFeatures));
    // A complaint here fails the calling test without stopping it; an ASSERT could not be used,
    // since the function returns a value.
    EXPECT_THAT(FillSettings(remote, features), IsEmpty());
    return CombineSettings(remote, spreadsheet);
}

// Gathers from disk the texts, sprites and templates that the tables may name. The checker only
// compares against these sets, so a name that is not collected here is reported as missing.
KnownNames ContentNames() {
    const fs::path data = BakedDataFolder();
    const fs::path content = Testing::SourceFolder() / "content";
    KnownNames names;
    const auto texts = JSON::Parse<LocalizationData>(ReadFile(data / ResourcePaths::Texts("en")));
    names.texts.insert(texts.localizationKeys.begin(), texts.localizationKeys.end());
    const JsonDocument atlases = JsonDocument::Parse(ReadFile(data / "atlases/index.json"));
    // Only the keys matter: a sprite exists if the atlas index has an entry of that name, whatever
    // the entry holds.
    for (const JsonReader::Member& sprite : atlases.Root()["sprites"].Members()) names.sprites.emplace(sprite.key);
    // Templates are sources with the ending .json, while the tables name them with .prefab, so
    // Promo/A.json is entered as Promo/A.prefab. The loop takes each path by value because
    // replace_extension alters it, and generic_string keeps forward slashes on every platform.
    for (auto file : Tools::FilesBelow(content / "templates", ".json"))
        names.templates.insert(file.replace_extension(".prefab").generic_string());
    return names;
}

/// The rest of the content, good as it is, around the events' tables that a test breaks.
struct Fixture {
    // Both are read anew for each fixture, so a table broken by one case cannot spoil the next.
    Fixture() : content(BuiltInContent()), names(ContentNames()) {
        // The awaited templates count as present here, which keeps their absence out of the
        // problems that a planted fault brings up.
        names.templates.insert(kScreenTemplatesToCome.begin(), kScreenTemplatesToCome.end());
    }

    std::vector<std::string> Problems() const { return CheckEventsContent(content, names); }

    // Gives a reference into content, so an edit through it is what Problems() sees next. The id
    // must exist in the calendar, because the result of the search is dereferenced unchecked.
    EventCalendar& Row(int id) { return *FindById(content.eventCalendar, id); }

    Settings content;
    KnownNames names;
};

TEST(EventsContent, TheBuiltInContentHoldsEveryEventAtAnyMoment) {
    const Settings content = BuiltInContent();
    KnownNames names = ContentNames();
    std::vector<std::string> awaited;
    for (const std::string& problem : CheckEventsContent(content, names)) {
        // A problem is excused only if it ends with an awaited name in its quotes. The opening
        // quote matters: without it, a longer path that merely ends in the same words would be
        // excused too.
        const bool toCome = std::any_of(kScreenTemplatesToCome.begin(), kScreenTemplatesToCome.end(),
                                        [&](const std::string& name) { return problem.ends_with('"' + name + '"'); });
        EXPECT_TRUE(toCome) << problem;
        if (toCome) awaited.push_back(problem);
    }
    // Fails once no awaited template is missing any more. While some have come and others have
    // not, it still passes.
    EXPECT_FALSE(awaited.empty()) << "the screens' templates have come: empty kScreenTemplatesToCome";
    // A table that lost its rows would give the checker nothing to object to, so the sizes are
    // pinned as well. A deliberate change to the schedule has to change these numbers with it.
    EXPECT_EQ(RowsOf(content.eventCalendar).size(), 1412U);
    EXPECT_EQ(RowsOf(content.progressEvent).size(), 355U);
    EXPECT_EQ(content.progressEvent->front()->eventItems.front().taskType, "WinLevels");
}

TEST(EventsContent, TheTablesAreWhatTheRuleMakes) {
    const fs::path content = Testing::SourceFolder() / "content";
    for (const auto& [file, bytes] : ScheduleFiles(content)) {
        // The comparison is byte for byte, so even a difference in white space counts as stale.
        // EXPECT_TRUE around == keeps a mismatch from printing both files in full.
        EXPECT_TRUE(ReadFile(content / file) == bytes) << file << " is stale: run carpool-calendar";
    }
}

TEST(EventsContent, TheDemoVariantOpensEveryEventAtOnceWithoutTheTutorial) {
    const auto variant = JSON::Parse<Settings>(ReadFile(BakedDataFolder() / ResourcePaths::Variant("demo")));
    Settings content = CombineSettings(Settings(), BuiltInContent());
    ForEachFeature([&](std::string_view, auto member, MemberFlags) {
        // A member that the variant leaves unset keeps the content's value; one that it sets
        // replaces the whole table, with no merging of rows.
        if (variant.*member) content.*member = variant.*member;
    });
    ASSERT_TRUE(content.rewardRushTutorial);
    EXPECT_FALSE(content.rewardRushTutorial->isActive);
    // Collects the distinct minimum levels of a table. The matcher below wants exactly the set
    // {1}, so one row at level 2 fails it, and so does an empty table.
    const auto levels = [](const auto& table) {
        std::set<int> found;
        for (const auto& row : RowsOf(table)) found.insert(row->MinLevel());
        return found;
    };
    for (const auto& found : {levels(content.rewardRush), levels(content.extendedRewardRush),
                              levels(content.eventMiniEpisode), levels(content.starRace)})
        EXPECT_THAT(found, ElementsAre(1));
    // ASSERT stops at the first bad row, where EXPECT could print a message for each of several
    // hundred.
    for (const auto& config : RowsOf(content.progressEvent)) ASSERT_EQ(config->minimumLevel, 1);
    for (const auto& config : RowsOf(content.winStreakEvent)) ASSERT_EQ(config->minimumLevel, 1);
    ASSERT_TRUE(content.goldenGrandPrix);
    EXPECT_TRUE(content.goldenGrandPrix->enable) << "shipped off, the grand prix runs in the demo";
    EXPECT_EQ(content.goldenGrandPrix->minimumLevel, 1);
}

TEST(EventsContent, ABrokenCalendarRowIsReportedByName) {
    // Each case alters one row and names a part of the message it must cause. Entries of
    // neighbouring rows have to meet exactly: one more on the duration in row 700 runs into row
    // 701, one less leaves a gap before it. An id of 0 is no way to leave an entry unused, as the
    // first case shows.
    const struct {
        const char* fault;
        std::function<void(Fixture&)> breakIt;
        const char* problem;
    } cases[] = {
        {"unused entry read as 0", [](Fixture& f) { f.Row(500).tropicalAdventureId = 0; },
         "EventCalendar row 500: tropicalAdventure has the id 0 and the duration 604800000"},
        {"negative start", [](Fixture& f) { f.Row(2).startDate = -5; }, "EventCalendar row 2: it starts at -5"},
        {"overlap", [](Fixture& f) { f.Row(700).rewardRushDuration += 1; },
         "rewardRush: EventCalendar row 701 overlaps EventCalendar row 700"},
        {"gap", [](Fixture& f) { f.Row(700).extendedRewardRushDuration -= 1; },
         "extendedRewardRush: a gap between EventCalendar row 700 and EventCalendar row 701"},
        {"same model twice", [](Fixture& f) { f.Row(801).rewardRushId = f.Row(800).rewardRushId; },
         "rewardRush: EventCalendar row 800 and EventCalendar row 801 run the model"},
        {"unknown model", [](Fixture& f) { f.Row(900).tropicalAdventureId = 7; },
         "EventCalendar row 900: tropicalAdventure names the model 7, which does not exist"},
        {"a second star race", [](Fixture& f) { f.Row(3).SetEntry(CalendarFeature::StarRace, 1, 10); },
         "EventCalendar: 2 star race rows"},
    };
    for (const auto& test : cases) {
        Fixture fixture;
        test.breakIt(fixture);
        // Contains, not equality, because one fault may bring up more than one problem.
        EXPECT_THAT(fixture.Problems(), testing::Contains(HasSubstr(test.problem))) << test.fault;
    }
}

TEST(EventsContent, AModelNamingWhatDoesNotExistIsReportedByName) {
    // Rows are picked by position, while the messages give ids or places that count differently:
    // at(0) of the reward rushes is id 1, at(3) of the win streaks is 3004, and contestRewards[2]
    // is place 3. Reordering a table therefore changes which row a case breaks. The misspelt
    // StarRace_Nmae is meant, as a key that no text has.
    const struct {
        const char* fault;
        std::function<void(Fixture&)> breakIt;
        const char* problem;
    } cases[] = {
        {"unknown reward", [](Fixture& f) { f.content.rewardRush->at(0)->rewardTypes[0] = "GOLD"; },
         "RewardRush 1: there is no reward \"GOLD\""},
        {"unknown board", [](Fixture& f) { f.content.eventMiniEpisode->at(1)->boards[4] = 9999; },
         "EventMiniEpisode 2: there is no board 9999"},
        {"map board", [](Fixture& f) { f.content.extendedRewardRush->at(0)->boards[0] = 1010; },
         "ExtendedRewardRush 1: board 1010 has the map position"},
        {"missing text", [](Fixture& f) { f.content.starRace->at(0)->name = "StarRace_Nmae"; },
         "StarRace 1: there is no text \"StarRace_Nmae\""},
        {"unknown prize row", [](Fixture& f) { f.content.starRace->at(0)->contestRewards[2] = 40; },
         "StarRace 1 place 3: there is no ContestRewards 40"},
        {"four tiers", [](Fixture& f) { f.content.winStreakEvent->at(3)->tiers.pop_back(); },
         "WinStreakEvent 3004: it is not valid"},
        {"overlapping configurations",
         [](Fixture& f) { f.content.progressEvent->at(10)->activationDates[0].toDate.unixMilliseconds += 1000; },
         "ProgressEvent: ProgressEvent 1012 overlaps ProgressEvent 1011"},
        {"tutorial sharing an id", [](Fixture& f) { f.content.rewardRushTutorial->id = 2; },
         "RewardRushTutorial 2: a reward rush has the same id"},
        {"missing default graphic", [](Fixture& f) { f.content.defaultGraphic->pop_back(); },
         "DefaultGraphic HatPrefab: there is no row"},
    };
    for (const auto& test : cases) {
        Fixture fixture;
        test.breakIt(fixture);
        EXPECT_THAT(fixture.Problems(), testing::Contains(HasSubstr(test.problem))) << test.fault;
    }
}

}  // namespace
}  // namespace Calendar
