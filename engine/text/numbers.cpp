/*
 * Writes integers, prices, percentages and ranking places as text, through ICU, or by plain string
 * building under Emscripten, where the language code is ignored. In the ICU half, numbers, prices
 * and percentages take their locale from Formatter and end in Written, which checks the status and
 * converts to UTF-8. FormatPlace asks ICU only for the listed languages. ICU failures leave as
 * exceptions.
 */
#include "engine/text/numbers.h"

#include <algorithm>
#include <stdexcept>

#ifndef __EMSCRIPTEN__
#include <unicode/numberformatter.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>
#endif

namespace Engine {

#ifdef __EMSCRIPTEN__
// The editor's page shows its English texts alone, and no prices.
std::string FormatNumber(std::int64_t number, std::string_view /*languageCode*/) {
    std::string text = std::to_string(number);
    // Goes from right to left, so an insertion does not shift the positions still to come:
    // "1234567" gets a comma at 4, then at 1. The bound of 1 for negative numbers keeps "-130"
    // from becoming "-,130".
    for (int at = static_cast<int>(text.size()) - 3; at > (number < 0 ? 1 : 0); at -= 3) text.insert(at, ",");
    return text;
}

std::string FormatPrice(std::string_view amount, std::string_view currencyCode, std::string_view /*languageCode*/) {
    return std::string(amount) + " " + std::string(currencyCode);
}

std::string FormatPercent(std::int64_t percent, std::string_view /*languageCode*/) {
    return std::to_string(percent) + "%";
}

std::string FormatPlace(std::int64_t place, std::string_view /*languageCode*/) {
    return std::to_string(place) + ".";
}
#else
namespace {

icu::number::LocalizedNumberFormatter Formatter(std::string_view languageCode) {
    // The copy gives ICU the terminating null that a string_view need not have.
    return icu::number::NumberFormatter::withLocale(icu::Locale(std::string(languageCode).c_str()));
}

// The game's faces draw the no-break space, but not all of them the narrow one that French groups digits with.
std::string Written(const icu::number::FormattedNumber& formatted, UErrorCode& status, std::string_view what) {
    icu::UnicodeString text = formatted.toString(status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot write ") + std::string(what) + ": " + u_errorName(status));
    text.findAndReplace(icu::UnicodeString(static_cast<UChar32>(0x202f)),
                        icu::UnicodeString(static_cast<UChar32>(0xa0)));
    // ICU appends to this string, so it has to start empty.
    std::string utf8;
    return text.toUTF8String(utf8);
}

}  // namespace

std::string FormatNumber(std::int64_t number, std::string_view languageCode) {
    UErrorCode status = U_ZERO_ERROR;
    return Written(Formatter(languageCode).formatInt(number, status), status, std::to_string(number));
}

std::string FormatPrice(std::string_view amount, std::string_view currencyCode, std::string_view languageCode) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::CurrencyUnit currency(icu::StringPiece(currencyCode.data(), static_cast<int32_t>(currencyCode.size())),
                                     status);
    // Checked before formatting, so that a bad code is reported as an invalid argument and not as
    // the general failure that Written throws.
    if (U_FAILURE(status)) throw std::invalid_argument("no such currency: " + std::string(currencyCode));
    // The amount goes in as decimal text, so "2.99" is never rounded through a binary fraction.
    const icu::number::FormattedNumber formatted =
        Formatter(languageCode)
            .unit(currency)
            .formatDecimal(icu::StringPiece(amount.data(), static_cast<int32_t>(amount.size())), status);
    return Written(formatted, status, std::string(amount) + " " + std::string(currencyCode));
}

std::string FormatPercent(std::int64_t percent, std::string_view languageCode) {
    UErrorCode status = U_ZERO_ERROR;
    // The percent unit adds the sign without multiplying by 100: -60 stays -60.
    return Written(Formatter(languageCode).unit(icu::NoUnit::percent()).formatInt(percent, status), status,
                   std::to_string(percent) + "%");
}

std::string FormatPlace(std::int64_t place, std::string_view languageCode) {
    // The languages whose rankings read as ordinals, each written as ICU's rules for it say.
    static constexpr std::string_view kOrdinal[] = {"fr"};
    if (std::find(std::begin(kOrdinal), std::end(kOrdinal), languageCode) == std::end(kOrdinal))
        return std::to_string(place) + ".";
    UErrorCode status = U_ZERO_ERROR;
    const icu::RuleBasedNumberFormat ordinals(icu::URBNF_ORDINAL, icu::Locale(std::string(languageCode).c_str()),
                                              status);
    icu::UnicodeString text;
    // Formats only with rules that loaded; the check below then covers both loading and
    // formatting.
    if (U_SUCCESS(status)) ordinals.format(static_cast<int64_t>(place), text, status);
    if (U_FAILURE(status))
        throw std::runtime_error("cannot write the place " + std::to_string(place) + ": " + u_errorName(status));
    std::string utf8;
    return text.toUTF8String(utf8);
}
#endif

}  // namespace Engine
