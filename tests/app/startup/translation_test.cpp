/*
 * Checks how texts are chosen and filled in for the language of the player. Each test sets the
 * language on a HeadlessPlatform, builds a TranslationService on it and compares the finished
 * strings. Record makes remote entries that are laid over the built-in tables. The later tests
 * pass the service to helpers that format time left, reward counts and discounts, so these depend
 * on the same choice of language.
 */
#include <gtest/gtest.h>

#include "app/common/model/content/localization.h"
#include "app/common/model/content/plural_rules.h"
#include "app/startup/translation_service.h"
#include "engine/platform/headless/headless_platform.h"
#include "shared/log.h"

namespace Vantor {
namespace {

// A missing English text leaves the field unset, which means that the record has nothing to say
// for its key.
std::shared_ptr<Localization> Record(std::string key, std::optional<std::string> english) {
    auto record = std::make_shared<Localization>();
    record->localeId = std::move(key);
    record->en = std::move(english);
    return record;
}

TEST(Translation, TheLanguageIsTheFirstSupportedOfTheForcedOneAndTheDevices) {
    // An empty forced code counts as none. "tr" is not supported, so "de" from the device decides;
    // "PL" in capitals does not match, and with "xx" on the device English is left.
    const struct {
        const char* forced;
        const char* device;
        SystemLanguage expected;
    } cases[] = {
        {"", "de", SystemLanguage::German},    {"", "tr", SystemLanguage::English},
        {"pl", "de", SystemLanguage::Polish},  {"tr", "de", SystemLanguage::German},
        {"PL", "xx", SystemLanguage::English},
    };
    HeadlessPlatform platform;
    for (const auto& c : cases) {
        platform.Store().SetString("forced_language", c.forced);
        platform.Device().facts.language = c.device;
        // Built anew after the language is set, so that no case depends on when the service reads
        // it.
        const TranslationService translations(platform);
        EXPECT_EQ(translations.GetCurrentSystemLanguage(), c.expected) << c.forced << ", " << c.device;
        // A key without a text comes back as "!(key)!", so this shows that the chosen language has
        // the text.
        EXPECT_NE(translations.Translate("ButtonOk"), "!(ButtonOk)!");
    }
}

TEST(Translation, RemoteTextsAddAndReplaceButNeverErase) {
    HeadlessPlatform platform;
    TranslationService translations(platform);
    translations.AddRemoteTranslations(
        {Record("Next", "Onwards"), Record("ButtonOk", std::nullopt), Record("Cars", "{count} of {count} {what}")});

    EXPECT_EQ(translations.Translate("Next"), "Onwards");
    // The record for this key had no text, so the built-in one stays.
    EXPECT_EQ(translations.Translate("ButtonOk"), "OK");
    // The later of two values with the same name wins and fills both places. A placeholder without
    // a value stays as it is, and a value without a placeholder is ignored.
    EXPECT_EQ(translations.Translate("Cars", {{"count", 4}, {"count", 5}, {"unused", "x"}}), "5 of 5 {what}");
    std::vector<std::string> warnings;
    // SetUp returns the handlers it replaces. They are put back before the test ends, because this
    // one refers to the local list of warnings.
    const auto previous = Log::SetUp({.warning = [&](std::string_view line) { warnings.emplace_back(line); }});
    EXPECT_EQ(translations.Translate("Nothing"), "!(Nothing)!");
    EXPECT_EQ(translations.Translate("Nothing"), "!(Nothing)!");
    Log::SetUp(previous);
    EXPECT_EQ(warnings, std::vector<std::string>{"No text has the key \"Nothing\""});  // once is enough
}

TEST(Translation, ACountTakesItsLanguagesFormAndFallsBackToTheOtherFormAndThePlainKey) {
    HeadlessPlatform platform;
    TranslationService translations(platform);
    // Cars has both English forms, Laps lacks the form for one, and Km has just the plain key.
    translations.AddRemoteTranslations({Record("Cars#one", "{count} car"), Record("Cars#other", "{count} cars"),
                                        Record("Laps#other", "{count} laps of {track}"), Record("Km", "{count} km")});
    // A count of -1 takes the form of 1, while 21 takes the other form in English. Laps with 1
    // falls back to "#other" and Km to the plain key; a key with no text at all is reported
    // without a suffix.
    const struct {
        const char* key;
        int count;
        const char* expected;
    } cases[] = {
        {"Cars", 1, "1 car"},    {"Cars", 0, "0 cars"},         {"Cars", 2, "2 cars"}, {"Cars", -1, "-1 car"},
        {"Cars", 21, "21 cars"}, {"Laps", 1, "1 laps of Oval"}, {"Km", 1, "1 km"},     {"Nothing", 1, "!(Nothing)!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(translations.TranslateCount(c.key, c.count, {{"track", "Oval"}}), c.expected) << c.key << c.count;
    }
    // A count passed by the caller replaces the number in the text, while the form is still chosen
    // by the 1.
    EXPECT_EQ(translations.TranslateCount("Cars", 1, {{"count", "one"}}), "one car");
    // These forms come from the built-in table and need not contain the number.
    EXPECT_EQ(translations.TranslateCount("GameTopPanel_MovesLeft", 1), "Move");
    EXPECT_EQ(translations.TranslateCount("GameTopPanel_MovesLeft", 2), "Moves");
}

TEST(Translation, EachLanguageTellsItsOwnFormsOfACountApart) {
    using enum PluralForm;
    // Polish and Russian differ at 21: Polish says Many, Russian One. Numbers from 12 to 14 are
    // Many in both although they end like Few, and -2 is treated as 2.
    const struct {
        const char* code;
        std::int64_t count;
        PluralForm form;
    } cases[] = {
        {"en", 1, One},   {"en", 0, Other}, {"de", 1, One},   {"de", 0, Other}, {"fr", 0, One},   {"fr", 2, Other},
        {"pt", 1, One},   {"pl", 1, One},   {"pl", 3, Few},   {"pl", 5, Many},  {"pl", 12, Many}, {"pl", 22, Few},
        {"pl", 21, Many}, {"pl", 0, Many},  {"ru", 1, One},   {"ru", 11, Many}, {"ru", 21, One},  {"ru", 104, Few},
        {"ru", 14, Many}, {"ru", -2, Few},  {"ja", 1, Other}, {"ko", 1, Other}, {"tr", 1, Other},
    };
    for (const auto& c : cases) EXPECT_EQ(PluralFormOf(c.code, c.count), c.form) << c.code << " " << c.count;
    // Lists just the forms that the language has, in the order of the enum values given here.
    EXPECT_EQ(FormsOf("ru"), (std::vector<PluralForm>{One, Few, Many, Other}));
    EXPECT_EQ(FormsOf("ja"), std::vector<PluralForm>{Other});
}

TEST(Translation, TheBuiltInTablesSpeakTheDevicesLanguage) {
    // The Russian 3 and 25 and the Polish 22 need forms that English does not have, so they fail
    // if the English rule is applied to another language's table.
    const struct {
        const char* device;
        int count;
        const char* moves;
    } cases[] = {{"de", 1, "Zug"}, {"ru", 3, "Хода"}, {"ru", 25, "Ходов"}, {"pl", 22, "Ruchy"}, {"ja", 1, "手数"}};
    HeadlessPlatform platform;
    for (const auto& c : cases) {
        platform.Device().facts.language = c.device;
        const TranslationService translations(platform);
        EXPECT_EQ(translations.TranslateCount("GameTopPanel_MovesLeft", c.count), c.moves) << c.device;
    }
}

TEST(Translation, TimeLeftReadsInTheTwoLargestUnitsInOneStyleOfEachLanguage) {
    constexpr std::int64_t kSecond = 1000;
    constexpr std::int64_t kMinute = 60 * kSecond;
    constexpr std::int64_t kHour = 60 * kMinute;
    constexpr std::int64_t kDay = 24 * kHour;
    // Units are cut off, not rounded: one millisecond short of a day is 23h 59m, and 55,999 ms is
    // 55s. 108 hours and 46 minutes are 4 days and 12 hours, with the minutes dropped. A second
    // unit of zero is left out, and a negative duration reads as 0s.
    const struct {
        const char* device;
        std::int64_t duration;
        const char* expected;
    } cases[] = {
        {"en", 25 * kDay + 12 * kHour + 5 * kMinute, "25d 12h"},
        {"en", 108 * kHour + 46 * kMinute, "4d 12h"},
        {"en", kDay, "1d"},
        {"en", kDay - 1, "23h 59m"},
        {"en", kHour + 2 * kMinute + 3 * kSecond, "1h 2m"},
        {"en", 55 * kSecond + 999, "55s"},
        {"en", 0, "0s"},
        {"en", -90 * kSecond, "0s"},
        {"ru", 25 * kDay + 12 * kHour, "25 д 12 ч"},
        {"ru", kDay + kHour, "1 д 1 ч"},
        {"ru", 22 * kDay, "22 д"},
        {"ru", 21 * kDay + 3 * kHour, "21 д 3 ч"},
        {"ru", 55 * kSecond, "55 с"},
        {"ru", 4 * kMinute + 9 * kSecond, "4 мин 9 с"},
        {"pl", kDay + 5 * kHour, "1 d 5 h"},
        {"pl", 3 * kDay + 12 * kHour, "3 d 12 h"},
        {"pl", 22 * kHour + kMinute, "22 h 1 min"},
        {"pl", 22 * kDay, "22 d"},
        {"pl", 3 * kDay, "3 d"},
        {"pl", 12 * kDay, "12 d"},
        {"pl", 32 * kMinute, "32 min"},
        {"pl", 5 * kMinute + 25 * kSecond, "5 min 25 s"},
        {"ja", 2 * kDay + 5 * kHour, "2日5時間"},
        {"ja", 19 * kMinute + 23 * kSecond, "19分23秒"},
        {"ja", 55 * kSecond, "55秒"},
        {"ko", kHour + 30 * kMinute, "1시간 30분"},
        {"de", 2 * kDay + kHour, "2\u00a0d 1\u00a0h"},
        {"de", 59 * kMinute + 59 * kSecond, "59\u00a0min 59\u00a0s"},
        {"pt", 108 * kHour + 46 * kMinute, "4 d 12 h"},
        {"fr", 2 * kDay, "2 j"},
        {"es", kHour, "1 h"},
        {"it", 3 * kDay + kHour, "3 g 1 h"},
    };
    HeadlessPlatform platform;
    for (const auto& c : cases) {
        platform.Device().facts.language = c.device;
        const TranslationService translations(platform);
        // The duration is printed with a failure, since many cases share a language.
        EXPECT_EQ(TimeLeft(translations, c.duration), c.expected) << c.device << " " << c.duration;
    }
}

TEST(Translation, ARewardsCountIsWrittenAsItsLanguageWritesNumbers) {
    const struct {
        const char* device;
        // For LIVES_NOLIMIT this is a duration in milliseconds: 5,400,000 is 90 minutes, written
        // as 1 h 30 min and without the multiplication sign. For the other types it is a number of
        // pieces.
        int quantity;
        RewardType type;
        const char* expected;
    } cases[] = {
        {"en", 13000, RewardType::COIN, "×13,000"},
        {"de", 13000, RewardType::COIN, "×13.000"},
        {"pl", 13000, RewardType::COIN, "×13\u00a0000"},
        {"pl", 3, RewardType::POLICE, "×3"},
        {"de", 5'400'000, RewardType::LIVES_NOLIMIT, "1\u00a0h 30\u00a0min"},
    };
    HeadlessPlatform platform;
    for (const auto& c : cases) {
        platform.Device().facts.language = c.device;
        const TranslationService translations(platform);
        // The formatter gets its words and separators from the service, so 13000 is grouped with a
        // comma, a dot or a no-break space.
        EXPECT_EQ(RewardFormatUtils::ToRewardText(c.quantity, c.type, RewardWordsOf(translations)), c.expected)
            << c.device << " " << c.quantity;
    }
}

TEST(Translation, AnOffersDiscountIsAPercentageOfItsLanguageAndLosesItsMinusBesideSave) {
    // Text counts as a percentage only with a percent sign. "Best value" and "-60" therefore pass
    // through unchanged, the latter keeping its minus even when the sign is to be dropped. Spaces
    // around the parts are tolerated, so " -50 % " becomes 50 with the French spacing.
    const struct {
        const char* device;
        const char* discount;
        DiscountSign sign;
        const char* expected;
    } cases[] = {
        {"en", "-60%", DiscountSign::AsWritten, "-60%"},
        {"fr", "-60%", DiscountSign::AsWritten, "-60\u00a0%"},
        {"de", "-60%", DiscountSign::AsWritten, "-60\u00a0%"},
        {"en", "-60%", DiscountSign::Dropped, "60%"},
        {"fr", " -50 % ", DiscountSign::Dropped, "50\u00a0%"},
        {"ru", "30%", DiscountSign::AsWritten, "30\u00a0%"},
        {"en", "Best value", DiscountSign::AsWritten, "Best value"},
        {"en", "-60", DiscountSign::Dropped, "-60"},
        {"en", "", DiscountSign::Dropped, ""},
    };
    HeadlessPlatform platform;
    for (const auto& c : cases) {
        platform.Device().facts.language = c.device;
        const TranslationService translations(platform);
        // The sign is the caller's choice and the spacing the language's: "-60%" stays as it is in
        // English and gets a no-break space before the percent sign in French and German.
        EXPECT_EQ(DiscountText(translations, c.discount, c.sign), c.expected) << c.device << " " << c.discount;
    }
}

}  // namespace
}  // namespace Vantor
