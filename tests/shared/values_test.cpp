/*
 * Checks the shared value types and text helpers mostly by reading a text and comparing what they
 * write back or compute. The inputs sit where a simpler implementation goes wrong: binary
 * fractions, ties in rounding, days that shift with the time zone, and letters longer than one
 * byte. Malformed input gives an empty optional, a thrown error or a lenient default, depending on
 * the type.
 */
#include <gmock/gmock.h>

#include "shared/app_version.h"
#include "shared/date_time.h"
#include "shared/money.h"
#include "shared/storage/json.h"
#include "shared/text.h"

namespace Jastrel::Shared {
namespace {

TEST(Money, StaysExactThroughSumsAndJson) {
    Money total;
    // A binary double cannot hold 0.1, so a thousand additions of it would drift away from 100.
    for (int i = 0; i < 1000; ++i) total += JSON::Parse<Money>("0.1");
    EXPECT_EQ(JSON::Stringify(total), "100.0");
    // In doubles 4.35 * 100 is just below 435 and would truncate to 434.
    EXPECT_EQ((*Money::Parse("4.35") * Money(100)).Truncated(), 435);
    // A tie rounds away from zero; rounding half to even would give -0.12.
    EXPECT_EQ(Money::Parse("-0.125")->Rounded(2).ToString(), "-0.13");
    EXPECT_EQ((Money(9) / Money(2)).ToString(2), "4.50");
    EXPECT_THROW(JSON::Parse<Money>("1e30"), JsonError);
    EXPECT_THROW(Money(5'000'000) * Money(5'000'000), std::overflow_error);
}

TEST(DateTime, ReadsIso8601AndWritesUtc) {
    // An offset can move the date: 01:30 at +02:00 is 23:30 UTC on the day before. Digits past the
    // milliseconds are cut, .2509 to .250, also before 1970.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29", "2024-02-29T00:00:00Z"},
        {"2026-01-01T01:30+02:00", "2025-12-31T23:30:00Z"},
        {"1969-12-31T18:59:59.2509-0500", "1969-12-31T23:59:59.250Z"},
    };
    for (const auto& [text, utc] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToString(), utc);
    EXPECT_EQ(DateTime::Parse("2001-09-09T01:46:40Z")->unixMilliseconds, 1'000'000'000'000);
    for (const char* bad : {"", "2026-02-29", "2026-1-1", "2026-01-01T24:00", "2026-01-01T10:00Zulu"}) {
        EXPECT_EQ(DateTime::Parse(bad), std::nullopt) << bad;
    }
}

TEST(AppVersion, ParsesLenientlyAndOrdersByComponentsAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "0.0.0:-1"}, {"1.2", "1.2.0:-1"}, {"1.2.3.4.5:7", "1.2.3.4.5:7"}, {"1.x. 3:abc", "1.0.3:-1"}};
    for (const auto& [text, read] : cases) EXPECT_EQ(AppVersion::Parse(text).ToString(), read);

    const AppVersion base = AppVersion::Number(2, 4, 0);
    EXPECT_LT(AppVersion::Parse("2.3.10"), base);
    EXPECT_GT(AppVersion::Parse("2.4.0.1"), base);
    // Neither a trailing zero nor a build number changes the rank, yet equality sees both. So "not
    // equal" holds together with <= and >=, and code that needs the same version must not infer it
    // from the order.
    for (const char* level : {"2.4.0.0", "2.4.0:7"}) {
        const AppVersion other = AppVersion::Parse(level);
        EXPECT_TRUE(other != base && other <= base && other >= base) << level;
    }
}

TEST(Text, ShortensByCharacters) {
    // The limit counts characters, not bytes, and includes the dots: 3 letters and 3 dots make 6.
    // A limit of 3 leaves no room for dots beside a letter, so the text is just cut.
    EXPECT_EQ(Shorten("żółć żółć!", 6, true), "żół...");
    EXPECT_EQ(Shorten("żółć żółć!", 3, true), "żół");
    EXPECT_EQ(Shorten("żółć", 4, true), "żółć");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // 2147483648 is one more than a 32-bit int holds.
    for (const char* bad : {"", "+-1", "1x", "2147483648"}) EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace Jastrel::Shared
