/*
 * Checks that the language is the two-letter code that begins the first locale variable that is
 * set, looked up in the order all, messages, lang.
 */
#include <gtest/gtest.h>

#include "engine/platform/desktop/desktop_system.h"

namespace Engine {
namespace {

TEST(Locale, TheLanguageComesFromTheFirstLocaleVariableThatIsSet) {
    // Null is an unset variable, and an empty one is passed over likewise. "C" and "POSIX" do end
    // the search, without a language, so the "de" behind "C" is not used.
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        const char* language;
    } cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de"},
        {"ja_JP.UTF-8", nullptr, "de_DE.UTF-8", "ja"},
        {"", "pl_PL", "de_DE", "pl"},
        {nullptr, nullptr, "ko", "ko"},
        {"C", nullptr, "de_DE.UTF-8", ""},
        {"POSIX", nullptr, nullptr, ""},
        {nullptr, nullptr, "sr@latin", "sr"},
        {nullptr, nullptr, nullptr, ""},
        {"C.UTF-8", nullptr, nullptr, ""},
        {nullptr, nullptr, "fil_PH", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageOfLocale(c.all, c.messages, c.lang), c.language)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

}  // namespace
}  // namespace Engine
