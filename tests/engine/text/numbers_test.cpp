/*
 * Checks number, price, percentage and place formatting against tables of expected strings for
 * each language. Every row is independent, and a failing row prints its language.
 */
#include "engine/text/numbers.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// "\u00a0" is the no-break space that keeps a number or a price on one line.
TEST(Numbers, EachLanguageGroupsDigitsAndPlacesTheCurrencyAsItsReadersDo) {
    // Grouping can depend on length as well as language: Polish leaves 1000 whole but parts 13000.
    const struct {
        const char* language;
        std::int64_t number;
        const char* written;
    } numbers[] = {
        {"en", 13000, "13,000"}, {"en", -1234567, "-1,234,567"}, {"de", 13000, "13.000"},
        {"pt", 13000, "13.000"}, {"it", 1000, "1.000"},          {"pl", 13000, "13\u00a0000"},
        {"pl", 1000, "1000"},    {"ru", 13000, "13\u00a0000"},   {"fr", 13000, "13\u00a0000"},
        {"es", 13000, "13.000"}, {"ja", 13000, "13,000"},        {"ko", 950, "950"},
    };
    for (const auto& c : numbers) EXPECT_EQ(FormatNumber(c.number, c.language), c.written) << c.language;

    // Amounts come in as text with a point and go out with two decimals: in French 1999.5 is
    // grouped, padded and written with a comma, and 5 in English becomes 5.00. The currency may
    // turn into a sign or stay a code, as USD does in Polish.
    const struct {
        const char* language;
        const char* amount;
        const char* currency;
        const char* written;
    } prices[] = {
        {"en", "2.99", "USD", "$2.99"},
        {"de", "2.99", "USD", "2,99\u00a0$"},
        {"pt", "2.99", "USD", "US$\u00a02,99"},
        {"pl", "2.99", "USD", "2,99\u00a0USD"},
        {"pl", "9.99", "PLN", "9,99\u00a0zł"},
        {"fr", "1999.5", "EUR", "1\u00a0999,50\u00a0€"},
        {"ja", "2.99", "USD", "$2.99"},
        {"ru", "2.99", "USD", "2,99\u00a0$"},
        {"en", "5", "USD", "$5.00"},
    };
    for (const auto& c : prices) EXPECT_EQ(FormatPrice(c.amount, c.currency, c.language), c.written) << c.language;
    // A word that is not a currency code must throw rather than be printed beside the amount.
    EXPECT_THROW(FormatPrice("1", "dollars", "en"), std::invalid_argument);
}

TEST(Numbers, PercentagesAndPlacesReadAsEachLanguageWritesThem) {
    // A null percent or place means that the row does not test that form. French gives its special
    // ending to 1 alone, so 21 and 101 take the common one.
    const struct {
        const char* language;
        std::int64_t number;
        const char* percent;
        const char* place;
    } cases[] = {
        {"en", -60, "-60%", nullptr}, {"fr", -60, "-60\u00a0%", nullptr}, {"de", -60, "-60\u00a0%", nullptr},
        {"pl", 60, "60%", "60."},     {"ru", 5, "5\u00a0%", "5."},        {"fr", 1, nullptr, "1er"},
        {"fr", 2, nullptr, "2e"},     {"fr", 21, nullptr, "21e"},         {"fr", 101, nullptr, "101e"},
        {"ja", 1, nullptr, "1."},     {"es", 3, nullptr, "3."},           {"en", 1, "1%", "1."},
        {"de", 1, nullptr, "1."},
    };
    for (const auto& c : cases) {
        if (c.percent) EXPECT_EQ(FormatPercent(c.number, c.language), c.percent) << c.language << " " << c.number;
        if (c.place) EXPECT_EQ(FormatPlace(c.number, c.language), c.place) << c.language << " " << c.number;
    }
}

}  // namespace
}  // namespace Engine
