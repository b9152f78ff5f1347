#include "app/common/model/content/plural_rules.h"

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

// A language is one row; a language that says every count alike has no rules.
constexpr std::int64_t kAny = INT64_MAX;
const CountRange kOne{.from = 1, .to = 1};
const CountRange kUpToOne{.from = 0, .to = 1};
// 2-4, 22-24, 102-104, but not 12-14
const std::vector<CountRange> kSlavicFew{{10, 2, 4}, {100, 12, 14, false}};
const LanguageRules kLanguages[] = {
    {"en", {{PluralForm::One, {kOne}}}},
    {"de", {{PluralForm::One, {kOne}}}},
    {"it", {{PluralForm::One, {kOne}}}},
    {"es", {{PluralForm::One, {kOne}}}},
    {"fr", {{PluralForm::One, {kUpToOne}}}},
    {"pt", {{PluralForm::One, {kUpToOne}}}},
    {"pl", {{PluralForm::One, {kOne}}, {PluralForm::Few, kSlavicFew}, {PluralForm::Many, {{0, 0, kAny}}}}},
    // 1, 21, 31, 101, but not 11
    {"ru",
     {{PluralForm::One, {{10, 1, 1}, {100, 11, 11, false}}},
      {PluralForm::Few, kSlavicFew},
      {PluralForm::Many, {{0, 0, kAny}}}}},
    {"ja", {}},
    {"ko", {}},
};

const LanguageRules* RulesOf(std::string_view languageCode) {
    for (const LanguageRules& language : kLanguages) {
        if (language.code == languageCode) return &language;
    }
    return nullptr;
}

}  // namespace

PluralForm PluralFormOf(std::string_view languageCode, std::int64_t count) {
    const std::int64_t magnitude = count < 0 ? -count : count;
    if (const LanguageRules* language = RulesOf(languageCode)) {
        for (const PluralRule& rule : language->rules) {
            bool holds = true;
            for (const CountRange& range : rule.ranges) holds = holds && range.Holds(magnitude);
            if (holds) return rule.form;
        }
    }
    return PluralForm::Other;
}

std::vector<PluralForm> FormsOf(std::string_view languageCode) {
    std::vector<PluralForm> forms;
    if (const LanguageRules* language = RulesOf(languageCode)) {
        for (const PluralRule& rule : language->rules) forms.push_back(rule.form);
    }
    forms.push_back(PluralForm::Other);
    return forms;
}

std::string_view SuffixOf(PluralForm form) {
    constexpr std::string_view kSuffixes[] = {"#zero", "#one", "#two", "#few", "#many", "#other"};
    return kSuffixes[static_cast<int>(form)];
}

}  // namespace Vantor
