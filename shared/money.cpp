/*
 * Keeps an amount as a 64-bit count of millionths and does its arithmetic in 128 bits. Results are
 * narrowed in `Quotient`, the one place that rounds and checks the range. Text and JSON come in
 * through a double, which has a tighter limit of its own.
 */
#include "shared/money.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "shared/storage/hash.h"
#include "shared/storage/json_reader.h"
#include "shared/storage/json_writer.h"
#include "shared/text.h"

namespace Jastrel::Shared {
namespace {

// In millionths this is 9e18, just under the 64-bit maximum of about 9.22e18.
constexpr double kLargest = 9e12;

}  // namespace

Money::Money(std::int64_t whole) : Money(Quotient(Wide{whole} * kUnit, 1)) {}

Money Money::Quotient(Wide millionths, Wide divisor) {
    if (divisor == 0) throw std::domain_error("An amount of money was divided by zero");
    // Adds half a unit away from zero before the truncating division: 5 / 2 becomes (10 + 2) / 4 =
    // 3, and -5 / 2 becomes (-10 - 2) / 4 = -3.
    const Wide half = (millionths < 0) == (divisor < 0) ? divisor : -divisor;
    const Wide rounded = (2 * millionths + half) / (2 * divisor);
    constexpr Wide kLimit = std::numeric_limits<std::int64_t>::max();
    // The limit is symmetric, which shuts out the lowest 64-bit value, whose `std::abs` would
    // overflow.
    if (rounded > kLimit || rounded < -kLimit) throw std::overflow_error("An amount of money is too large");
    Money result;
    result.millionths_ = static_cast<std::int64_t>(rounded);
    return result;
}

std::optional<Money> Money::Parse(std::string_view text) {
    const auto amount = ParseDouble(text);
    if (!amount || std::abs(*amount) > kLargest) return std::nullopt;
    return FromDouble(*amount);
}

Money Money::FromDouble(double amount) {
    // The negated comparison also catches NaN, which compares false with everything.
    if (!(std::abs(amount) <= kLargest)) throw std::overflow_error("An amount of money is too large");
    // Whole part and fraction apart, so that scaling rounds neither.
    const double whole = std::trunc(amount);
    return Money(static_cast<std::int64_t>(whole)) + Quotient(std::llround((amount - whole) * kUnit), 1);
}

double Money::ToDouble() const {
    return static_cast<double>(millionths_) / kUnit;
}

Money Money::Rounded(int places) const {
    Wide step = 1;
    for (int place = std::max(places, 0); place < kPlaces; ++place) step *= 10;
    // The inner result is briefly a count of steps, not millionths. For 4.995 to two places the
    // step is 10000: 4995000 / 10000 rounds to 500, and 500 * 10000 is 5.00.
    return Quotient(Quotient(millionths_, step).millionths_ * step, 1);
}

std::string Money::ToString(int minPlaces) const {
    std::string fraction = fmt::format("{:0{}}", std::abs(millionths_ % kUnit), kPlaces);
    while (static_cast<int>(fraction.size()) > std::max(minPlaces, 0) && fraction.back() == '0') fraction.pop_back();
    // The sign is written apart because the whole part of -0.5 is 0 and would lose it.
    return fmt::format("{}{}{}{}", millionths_ < 0 ? "-" : "", std::abs(Truncated()), fraction.empty() ? "" : ".",
                       fraction);
}

Money Money::operator+(Money other) const {
    return Quotient(Wide{millionths_} + other.millionths_, 1);
}

Money Money::operator-(Money other) const {
    return Quotient(Wide{millionths_} - other.millionths_, 1);
}

Money Money::operator*(Money other) const {
    // The product carries the unit twice, so one is divided out: 2.5 * 0.2 is 2500000 * 200000 /
    // 1000000 = 500000.
    return Quotient(Wide{millionths_} * other.millionths_, kUnit);
}

Money Money::operator/(Money other) const {
    // Scaled up before dividing to keep the places: 1 / 3 gives 333333 millionths.
    return Quotient(Wide{millionths_} * kUnit, other.millionths_);
}

Money Money::FromJson(const JsonReader& json) {
    const double amount = json.AsDouble();
    if (std::abs(amount) > kLargest) json.Fail("the amount is too large");
    return FromDouble(amount);
}

void Money::ToJson(JsonWriter& writer) const {
    writer.Raw(ToString(1));
}

std::int32_t Money::GetHashCode() const {
    return Hash::GetHashCode(millionths_);
}

}  // namespace Jastrel::Shared
