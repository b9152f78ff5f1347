/*
 * Checks UTF-8 validation and the rules for names that other people will see. NameFault returns an
 * empty string for an acceptable name and otherwise a message, of which the tests match a telling
 * part. WithoutHiddenCharacters repairs a text instead of judging it.
 */
#include "shared/names.h"

#include <gmock/gmock.h>

namespace Jastrel::Shared {
namespace {

using namespace std::string_literals;

TEST(Names, OnlyWellFormedUtf8IsUtf8) {
    // The last text is U+10FFFF, the highest code point, and the last one refused below is the one
    // right after it.
    for (const std::string& text : {""s, "a\0b"s, "za\u017c\u00f3\u0142\u0107"s, "\U0001F697"s, "\xF4\x8F\xBF\xBF"s}) {
        EXPECT_TRUE(IsUtf8(text)) << text;
    }
    for (const std::string& text : {
             "\xFF"s,              // no such byte
             "\x80"s,              // a stray continuation
             "a\xE2\x82"s,         // cut short
             "\xC0\x80"s,          // an overlong NUL
             "\xE0\x80\xAF"s,      // an overlong slash
             "\xED\xA0\x80"s,      // a surrogate
             "\xF4\x90\x80\x80"s,  // past U+10FFFF
         }) {
        EXPECT_FALSE(IsUtf8(text)) << testing::PrintToString(text);
    }
}

TEST(Names, ANameIsShownToOthersAsItIsMeantOrRefused) {
    // Joiners pass as long as something visible stands beside them, and spaces around a name are
    // accepted. The third from the end fills the limit of 24 exactly.
    for (const std::string& name : {"Ann"s, "Zo\u00eb \u5c0f\u660e"s, "  Bo  "s, "\u0627\u062d\u0645\u062f"s,
                                    "Twenty-four characters!!"s, "\u200d\u200c"s + "x"}) {
        EXPECT_EQ(NameFault(name), "") << name;
    }
    // The s suffix matters where a text contains a NUL: without it the string would end there, and
    // "a" alone is a valid name.
    const struct {
        std::string name;
        const char* fault;
    } refused[] = {
        {"", "1 to 24"},
        {"   ", "1 to 24"},
        {"Twenty-five characters!!!", "1 to 24"},
        // White space of other scripts, and what is drawn as nothing, show as a blank name.
        {"\u00a0\u00a0", "1 to 24"},
        {"\u3000", "1 to 24"},
        {"\u2000\u2001 \u205f", "1 to 24"},
        {"\u200b\u200b", "1 to 24"},
        {"\u3164", "1 to 24"},
        {"\ufeff", "1 to 24"},
        {"\u115f\u2060\u00ad", "1 to 24"},
        {"a\0b"s, "control"},
        {"a\nb", "control"},
        {"a\u0085b", "control"},
        {"a\u2028b", "control"},
        {"\u202Egro.elpmaxe", "control"},
        {"a\u2066b\u2069", "control"},
        {"\u200Fa", "control"},
        {"a\xFF", "UTF-8"},
    };
    for (const auto& c : refused) {
        EXPECT_THAT(NameFault(c.name), testing::HasSubstr(c.fault)) << testing::PrintToString(c.name);
    }
    EXPECT_EQ(WithoutHiddenCharacters("\u202Eab\u0000c\n\u2069"s), "abc");
    // Text that is not UTF-8 is given up whole, including its readable part.
    EXPECT_EQ(WithoutHiddenCharacters("a\xFF"), "");
}

}  // namespace
}  // namespace Jastrel::Shared
