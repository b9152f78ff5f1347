#include "app/startup/translation/plural_rules.h"

#include <vector>

namespace Vantor {
namespace {

/// Holds when the count, or its remainder by `modulo`, lies in [from, to]; with `inside` false, when it does not.
struct CountRange {
    std::int64_t modulo = 0;  // 0 takes the count itself
    std::int64_t from = 0;
    std::int64_t to = 0;
    bool inside = true;

    bool Holds(std::int64_t count) const {
        const std::int64_t value = modulo > 0 ? count % modulo : count;
        return (value >= from && value <= to) == inside;
    }
};

/// A form, and the ranges that must all hold for a count to take it.
struct PluralRule {
    PluralForm form;
    std::vector<CountRange> ranges;
};

struct LanguageRules {
    std::string_view code;
    std::vector<PluralRule> rules;  // the first that holds wins; none gives `Other`
};

// A language is one row. Polish would read:
// {"pl", {{One, {{0, 1, 1}}}, {Few, {{10, 2, 4}, {100, 12, 14, false}}}, {Many, {{0, 0, INT64_MAX}}}}}
const LanguageRules kLanguages[] = {
    {"en", {{PluralForm::One, {{.from = 1, .to = 1}}}}},
};

}  // namespace

PluralForm PluralFormOf(std::string_view languageCode, std::int64_t count) {
    const std::int64_t magnitude = count < 0 ? -count : count;
    for (const LanguageRules& language : kLanguages) {
        if (language.code != languageCode) continue;
        for (const PluralRule& rule : language.rules) {
            bool holds = true;
            for (const CountRange& range : rule.ranges) holds = holds && range.Holds(magnitude);
            if (holds) return rule.form;
        }
    }
    return PluralForm::Other;
}

std::string_view SuffixOf(PluralForm form) {
    constexpr std::string_view kSuffixes[] = {"#zero", "#one", "#two", "#few", "#many", "#other"};
    return kSuffixes[static_cast<int>(form)];
}

}  // namespace Vantor
