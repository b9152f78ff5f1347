#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Jastrel::Shared {

class JsonReader;
class JsonWriter;

/// An exact decimal amount with six places, so that prices add up without drift. Overflow throws.
class Money {
public:
    constexpr Money() = default;
    explicit Money(std::int64_t whole);

    /// Reads "4.99", "-0.5" or "12"; places after the sixth are rounded.
    static std::optional<Money> Parse(std::string_view text);
    static Money FromDouble(double amount);

    double ToDouble() const;
    /// The whole part, towards zero.
    std::int64_t Truncated() const { return millionths_ / kUnit; }
    /// To so many places; halves go away from zero.
    Money Rounded(int places) const;

    /// With as many places as it has, and at least `minPlaces`.
    std::string ToString(int minPlaces = 0) const;

    auto operator<=>(const Money&) const = default;
    Money operator+(Money other) const;
    Money operator-(Money other) const;
    Money operator*(Money other) const;
    Money operator/(Money other) const;
    Money& operator+=(Money other) { return *this = *this + other; }

    static Money FromJson(const JsonReader& json);
    void ToJson(JsonWriter& writer) const;
    std::int32_t GetHashCode() const;

private:
    static constexpr int kPlaces = 6;
    static constexpr std::int64_t kUnit = 1'000'000;
    __extension__ using Wide = __int128;

    static Money Quotient(Wide millionths, Wide divisor);

    std::int64_t millionths_ = 0;
};

}  // namespace Jastrel::Shared
