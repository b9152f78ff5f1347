#include <gtest/gtest.h>

#include "app/model/content/localization.h"
#include "app/startup/translation/translation_service.h"
#include "engine/platform/headless/headless_platform.h"

namespace Vantor {
namespace {

std::shared_ptr<Localization> Record(std::string key, std::optional<std::string> english) {
    auto record = std::make_shared<Localization>();
    record->localeId = std::move(key);
    record->en = std::move(english);
    return record;
}

TEST(Translation, TheLanguageIsTheFirstSupportedOfTheForcedOneAndTheDevices) {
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
        const TranslationService translations(platform);
        EXPECT_EQ(translations.GetCurrentSystemLanguage(), c.expected) << c.forced << ", " << c.device;
        EXPECT_NE(translations.Translate("ButtonOk"), "!(ButtonOk)!");
    }
}

TEST(Translation, RemoteTextsAddAndReplaceButNeverErase) {
    HeadlessPlatform platform;
    TranslationService translations(platform);
    translations.AddRemoteTranslations(
        {Record("Next", "Onwards"), Record("ButtonOk", std::nullopt), Record("Cars", "{count} of {count} {what}")});

    EXPECT_EQ(translations.Translate("Next"), "Onwards");
    EXPECT_EQ(translations.Translate("ButtonOk"), "OK");
    EXPECT_EQ(translations.Translate("Cars", {{"count", 4}, {"count", 5}, {"unused", "x"}}), "5 of 5 {what}");
    EXPECT_EQ(translations.Translate("Nothing"), "!(Nothing)!");
}

}  // namespace
}  // namespace Vantor
