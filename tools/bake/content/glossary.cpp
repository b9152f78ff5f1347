#include "tools/bake/content/glossary.h"

#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <unicode/brkiter.h>
#include <unicode/rbnf.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace Bake {
namespace {

using Span = std::pair<int32_t, int32_t>;

icu::UnicodeString Unicode(const std::string& text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

/// Written in a script that parts its words with spaces, where a word is matched whole.
bool PartsWords(UChar32 letter) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(letter, &status);
    return script != USCRIPT_HAN && script != USCRIPT_HIRAGANA && script != USCRIPT_KATAKANA;
}

/// A glossary's words as a pattern: "*" runs on through the letters of a word.
struct Phrase {
    std::unique_ptr<icu::RegexPattern> pattern;
    bool openStart = false;
    bool openEnd = false;

    Phrase(const std::string& words, bool exactCase) {
        const icu::UnicodeString unicode = Unicode(words);
        std::string regex;
        icu::UnicodeString literal;
        bool named = false;
        const auto close = [&] {
            if (!literal.isEmpty()) regex += "\\Q" + Utf8(literal) + "\\E";
            literal.remove();
        };
        for (int32_t at = 0; at < unicode.length(); at = unicode.moveIndex32(at, 1)) {
            const UChar32 letter = unicode.char32At(at);
            if (letter == '*') {
                close();
                regex += "[\\p{L}\\p{M}]*";
            } else {
                literal.append(letter);
                named = named || !u_isUWhiteSpace(letter);
            }
        }
        close();
        if (!named) throw std::runtime_error(fmt::format("\"{}\" names no word", words));
        openStart = unicode.startsWith(icu::UnicodeString(u"*"));
        openEnd = unicode.endsWith(icu::UnicodeString(u"*"));
        UErrorCode status = U_ZERO_ERROR;
        UParseError where;
        pattern.reset(
            icu::RegexPattern::compile(Unicode(regex), exactCase ? 0 : UREGEX_CASE_INSENSITIVE, where, status));
        if (U_FAILURE(status))
            throw std::runtime_error(fmt::format("\"{}\" cannot be read: {}", words, u_errorName(status)));
    }
};

}  // namespace

/// Where a text's words begin and end, and where a number's digits end.
class Glossary::Words {
public:
    Words(const icu::BreakIterator& rules, const icu::UnicodeString& text) {
        const std::unique_ptr<icu::BreakIterator> words(rules.clone());
        words->setText(text);
        for (int32_t at = words->first(); at != icu::BreakIterator::DONE; at = words->next()) {
            boundaries_.insert(at);
            const int32_t kind = words->getRuleStatus();
            if (kind >= UBRK_WORD_NUMBER && kind < UBRK_WORD_NUMBER_LIMIT) numberEnds_.insert(at);
        }
        // French and Italian write an elided article onto its word ("l'essence", "dell'auto"), which the word rules
        // keep as one: the word after the apostrophe is a word of its own.
        for (int32_t at = 1; at + 1 < text.length(); ++at) {
            if ((text[at] == u'\'' || text[at] == u'\u2019') && u_isalpha(text.char32At(at - 1)) &&
                u_isalpha(text.char32At(at + 1))) {
                boundaries_.insert(at + 1);
            }
        }
    }

    bool IsBoundary(int32_t at) const { return boundaries_.contains(at); }
    bool AfterNumber(int32_t at) const { return numberEnds_.contains(at); }

private:
    std::set<int32_t> boundaries_;
    std::set<int32_t> numberEnds_;
};

struct Glossary::Entry {
    std::string thing;
    std::string say;
    std::vector<Phrase> avoided;
    std::vector<Phrase> allowed;  // the word to say among them: "ドライブ旅" stands inside "ドライブ旅行"
};

namespace {

/// Where `phrase` stands in `text` as words of their own (or running on where it says `*`).
template <typename WordsOf>
std::vector<Span> Find(const Phrase& phrase, const icu::UnicodeString& text, const WordsOf& words) {
    std::vector<Span> spans;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(phrase.pattern->matcher(text, status));
    for (int64_t from = 0; U_SUCCESS(status) && from <= text.length() && matcher->find(from, status);) {
        const int32_t start = matcher->start(status);
        const int32_t end = matcher->end(status);
        from = start + 1;
        if (end == start) continue;
        const bool wholeStart = phrase.openStart || !PartsWords(text.char32At(start)) || words().IsBoundary(start);
        const bool wholeEnd =
            phrase.openEnd || !PartsWords(text.char32At(text.moveIndex32(end, -1))) || words().IsBoundary(end);
        if (wholeStart && wholeEnd) spans.emplace_back(start, end);
    }
    return spans;
}

}  // namespace

Glossary::Glossary(const std::string& languageCode) : languageCode_(languageCode) {}
Glossary::~Glossary() = default;
Glossary::Glossary(Glossary&&) noexcept = default;
Glossary& Glossary::operator=(Glossary&&) noexcept = default;

void Glossary::Add(const std::string& thing, const std::string& say, const std::vector<std::string>& avoided,
                   const std::vector<std::string>& allowed, bool exactCase) {
    if (avoided.empty()) throw std::runtime_error("names no words to avoid");
    auto entry = std::make_unique<Entry>();
    entry->thing = thing;
    entry->say = say;
    for (const std::string& words : avoided) entry->avoided.emplace_back(words, exactCase);
    entry->allowed.emplace_back(say, exactCase);
    for (const std::string& words : allowed) entry->allowed.emplace_back(words, exactCase);
    entries_.push_back(std::move(entry));
}

std::optional<GlossaryFinding> Glossary::FindIn(const std::string& utf8) const {
    const icu::Locale locale(languageCode_.c_str());
    const icu::UnicodeString text = Unicode(utf8);
    std::unique_ptr<icu::BreakIterator> rules;
    std::optional<Words> words;
    const auto wordsOf = [&]() -> const Words& {
        if (!words) {
            UErrorCode status = U_ZERO_ERROR;
            rules.reset(icu::BreakIterator::createWordInstance(locale, status));
            if (U_FAILURE(status)) throw std::runtime_error(fmt::format("no word rules for {}", languageCode_));
            words.emplace(*rules, text);
        }
        return *words;
    };
    // "1만 3천" is thirteen thousand, though the word rules part "1" from "만": a word that the language spells a
    // number with, right after digits, belongs to that number.
    const auto partOfNumber = [&](Span span) {
        if (!wordsOf().AfterNumber(span.first)) return false;
        UErrorCode status = U_ZERO_ERROR;
        const icu::RuleBasedNumberFormat spelling(icu::URBNF_SPELLOUT, locale, status);
        if (U_FAILURE(status)) return false;
        const icu::UnicodeString word = text.tempSubString(span.first, span.second - span.first);
        icu::Formattable number;
        icu::ParsePosition read(0);
        spelling.parse(word, number, read);
        return read.getIndex() == word.length();
    };
    // A placeholder such as "{coins}" is the code's name for what it fills in, never a word the player reads.
    std::vector<Span> placeholders;
    for (int32_t open = text.indexOf(u'{'); open >= 0; open = text.indexOf(u'{', open + 1)) {
        const int32_t close = text.indexOf(u'}', open);
        if (close < 0) break;
        placeholders.emplace_back(open, close + 1);
    }
    const auto inPlaceholder = [&](Span span) {
        for (const Span& placeholder : placeholders) {
            if (placeholder.first <= span.first && span.second <= placeholder.second) return true;
        }
        return false;
    };
    for (const auto& entry : entries_) {
        for (const Phrase& phrase : entry->avoided) {
            for (const Span& span : Find(phrase, text, wordsOf)) {
                bool allowed = inPlaceholder(span) || partOfNumber(span);
                for (const Phrase& meant : entry->allowed) {
                    for (const Span& around : Find(meant, text, wordsOf))
                        allowed = allowed || (around.first <= span.first && span.second <= around.second);
                }
                if (!allowed)
                    return GlossaryFinding{Utf8(text.tempSubString(span.first, span.second - span.first)), entry->thing,
                                           entry->say};
            }
        }
    }
    return std::nullopt;
}

}  // namespace Bake
