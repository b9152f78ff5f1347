/*
 * Looks for listed words and fragments in a phrase and answers with the first one found. The
 * phrase is brought into a plain form twice: once with digits and signs as blanks for whole words,
 * and once with look-alikes read as letters for fragments.
 */
#include "app/framework/z_profanity_filter.h"

#include "app/framework/core/z_configs.h"
#include "app/framework/core/z_log.h"
#include "shared/text.h"

namespace Vantor {

namespace {

// Paired by position with the letters below, so both texts must keep the same length: '4' at index
// 3 stands for 'a'.
constexpr std::string_view kLookAlikes = "013457@$";
constexpr std::string_view kTheirLetters = "oieastas";

/// In lower case, with a blank for whatever separates words, and one at each end.
std::string Words(std::string_view phrase, bool readLookAlikes) {
    std::string words = " " + ToLower(phrase) + " ";
    for (char& c : words) {
        const std::size_t alike = readLookAlikes ? kLookAlikes.find(c) : std::string_view::npos;
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters and are kept; the cast matters
        // where char is signed.
        const bool isLetter = (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
        // "n00b!" becomes " noob  " with look-alikes and " n  b  " without.
        if (!isLetter) c = alike != std::string_view::npos ? kTheirLetters[alike] : ' ';
    }
    return words;
}

ProfanityResponse Check(const ProfanityFilterConfig& config, std::string_view phrase) {
    // Look-alikes count only for the long fragments: the short words would be found in harmless numbers.
    const std::string words = Words(phrase, false);
    for (const std::string& word : config.words) {
        if (Contains(words, " " + word + " ")) return {false, word};
    }
    const std::string disguised = Words(phrase, true);
    for (const std::string& fragment : config.fragments) {
        // No blanks are added here, so a fragment is also found inside a longer word.
        if (Contains(disguised, fragment)) return {false, fragment};
    }
    return ProfanityResponse::Positive();
}

}  // namespace

void ZProfanityFilter::IsSafe(LifetimeRef lifetime, const std::string& phrase,
                              const ResultHandler<ProfanityResponse>& responseCallback) const {
    const auto* config = framework_.Configs().Find<ProfanityFilterConfig>();
    if (isInitialized_ && config != nullptr) return Dispatch(lifetime, responseCallback, Check(*config, phrase));
    framework_.Logger().Error("ZProfanityFilter", "Service is not initialized");
    Dispatch(lifetime, responseCallback, ProfanityResponse::Positive());
}

}  // namespace Vantor
