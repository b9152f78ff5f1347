#include "engine/text/line_breaks.h"

#include <string>

#ifndef __EMSCRIPTEN__
#include <memory>
#include <utility>

#include <linebreak.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#endif

namespace Engine {
namespace {

#ifdef __EMSCRIPTEN__
// The editor's page shows its English texts alone, which break after a space or a hyphen.
void FindUnicodeBreaks(std::u32string_view text, std::string_view /*languageCode*/, std::vector<LineBreak>& breaks) {
    for (size_t i = 0; i < text.size(); ++i) {
        const bool last = i + 1 == text.size();
        breaks[i] = last || text[i] == '\n'                                    ? LineBreak::Must
                    : (text[i] == ' ' || text[i] == '-') && text[i + 1] != ' ' ? LineBreak::Allow
                                                                               : LineBreak::Forbid;
    }
}
#else
// The line breaking algorithm of Unicode, which knows every script's letters and marks.
void FindUnicodeBreaks(std::u32string_view text, std::string_view languageCode, std::vector<LineBreak>& breaks) {
    static const bool ready = (init_linebreak(), true);
    (void)ready;
    static thread_local std::vector<char> found;
    found.resize(text.size());
    const std::string language(languageCode);
    static_assert(sizeof(utf32_t) == sizeof(char32_t));
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(),
                         language.empty() ? nullptr : language.c_str(), found.data());
    for (size_t i = 0; i < text.size(); ++i) {
        breaks[i] = found[i] == LINEBREAK_MUSTBREAK    ? LineBreak::Must
                    : found[i] == LINEBREAK_ALLOWBREAK ? LineBreak::Allow
                                                       : LineBreak::Forbid;
    }
}

// Where Japanese phrases end, by the phrase rules of ICU's line breaking: `ends` gets, for each letter, whether a
// phrase ends after it. Without them, none does.
void FindJapanesePhraseEnds(std::u32string_view text, std::vector<bool>& ends) {
    ends.assign(text.size(), false);
    static thread_local const std::unique_ptr<icu::BreakIterator> phrases = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale("ja", nullptr, nullptr, "lw=phrase"), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!phrases) return;
    const icu::UnicodeString units =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    phrases->setText(units);
    for (int32_t end = phrases->next(); end != icu::BreakIterator::DONE; end = phrases->next()) {
        const int32_t letters = units.countChar32(0, end);
        if (letters > 0 && static_cast<size_t>(letters) <= text.size()) ends[letters - 1] = true;
    }
    // The iterator keeps a reference to the text it was given, which ends with this call.
    static const icu::UnicodeString nothing;
    phrases->setText(nothing);
}
#endif

#ifdef __EMSCRIPTEN__
// The editor's page breaks its English texts alone.
void FindJapanesePhraseEnds(std::u32string_view text, std::vector<bool>& ends) {
    ends.assign(text.size(), true);
}
#endif

bool IsDigit(char32_t letter) {
    return (letter >= '0' && letter <= '9') || (letter >= 0xff10 && letter <= 0xff19);
}

// The ideographs of Japanese writing, whose words of two or more stand together with no mark between them, as a
// number with its counter does.
bool IsIdeograph(char32_t letter) {
    return (letter >= 0x4e00 && letter <= 0x9fff) || (letter >= 0x3400 && letter <= 0x4dbf) ||
           (letter >= 0xf900 && letter <= 0xfaff) || (letter >= 0x20000 && letter <= 0x2fa1f);
}

// Hiragana write a word's endings and its particles, and words of their own: a run of them stays on one line
// ("ごほうび", "入れよう"), and so does the word before it in ideographs, katakana or digits ("進もう", "タップして",
// "ライバルを"), so that a line starts with a word and never with its ending or its particle. ICU's phrases alone split
// a verb from its ending where the ending reads as a word ("進|もう", "遊|ぼう").
bool IsHiragana(char32_t letter) {
    return letter >= 0x3041 && letter <= 0x309f;
}

// Katakana write words of their own, which stay whole and keep a number beside them ("レベル4", "1レベル").
bool IsKatakana(char32_t letter) {
    return (letter >= 0x30a1 && letter <= 0x30fa) || letter == 0x30fc || (letter >= 0x31f0 && letter <= 0x31ff) ||
           (letter >= 0xff66 && letter <= 0xff9f);
}

// Ideographs that stand before a word as a part of it ("各ステージ", "新レベル"), and after a word in katakana
// ("クリア済み", "ロック中"), where ICU's phrases end a phrase beside them.
bool IsJapanesePrefix(char32_t letter) {
    return std::u32string_view(U"各新毎全第再").find(letter) != std::u32string_view::npos;
}

bool IsJapaneseSuffix(char32_t letter) {
    return std::u32string_view(U"済中").find(letter) != std::u32string_view::npos;
}

// Small kana, the long vowel and the marks of repetition, which Japanese never starts a line with.
bool MayStartJapaneseLine(char32_t letter) {
    static constexpr std::u32string_view kFollowers = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー々〻ゝゞヽヾ";
    return kFollowers.find(letter) == std::u32string_view::npos && !(letter >= 0x31f0 && letter <= 0x31ff);
}

bool IsHangul(char32_t letter) {
    return (letter >= 0xac00 && letter <= 0xd7a3) || (letter >= 0x1100 && letter <= 0x11ff) ||
           (letter >= 0x3130 && letter <= 0x318f) || (letter >= 0xa960 && letter <= 0xa97f) ||
           (letter >= 0xd7b0 && letter <= 0xd7ff);
}

// Letters and digits of the scripts that Korean mixes in: "25개" is one word.
bool IsKoreanWordLetter(char32_t letter) {
    return IsHangul(letter) || (letter >= '0' && letter <= '9') || (letter >= 'A' && letter <= 'Z') ||
           (letter >= 'a' && letter <= 'z') || (letter >= 0xc0 && letter < 0x2000 && letter != 0xd7 && letter != 0xf7);
}

// Polish, Czech and Russian typesetting keeps a one-letter word ("w", "z", "i", "a"; "с", "в", "к") off the end of a
// line: it goes down with the word after it.
bool KeepsOneLetterWords(std::string_view languageCode) {
    return languageCode == "pl" || languageCode == "cs" || languageCode == "ru";
}

bool IsWordLetter(char32_t letter) {
    return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z') ||
           (letter >= 0xc0 && letter < 0x2000 && letter != 0xd7 && letter != 0xf7);
}

// Whether the break after the space at `space` would leave a word of one letter at the end of the line.
bool EndsOnOneLetterWord(std::u32string_view text, size_t space) {
    if (space == 0 || text[space] != ' ' || !IsWordLetter(text[space - 1])) return false;
    return space == 1 || !IsWordLetter(text[space - 2]);
}

// Whether the break after the space at `space` would leave a Korean word of one syllable at the end of the line: a
// determiner or an adverb ("이 상자가", "더 많이"), which reads with the word after it.
bool EndsOnOneSyllableWord(std::u32string_view text, size_t space) {
    if (space == 0 || text[space] != ' ' || !IsHangul(text[space - 1])) return false;
    return space == 1 || !IsKoreanWordLetter(text[space - 2]);
}

// French joins a verb to the pronoun after it with a hyphen ("envoie-le", "donne-moi", "vas-y", "va-t-il"), and
// the two read as one word: no line ends at that hyphen, though one may at the hyphen of a compound ("porte-|clés").
bool JoinsFrenchPronoun(std::u32string_view text, size_t hyphen) {
    if (text[hyphen] != '-' || hyphen == 0 || !IsWordLetter(text[hyphen - 1])) return false;
    static constexpr std::u32string_view kPronouns[] = {U"le",  U"la",  U"les",  U"lui",  U"leur", U"leurs",
                                                        U"moi", U"toi", U"nous", U"vous", U"en",   U"y",
                                                        U"t",   U"il",  U"elle", U"on",   U"ils",  U"elles"};
    const size_t start = hyphen + 1;
    size_t end = start;
    while (end < text.size() && IsWordLetter(text[end])) ++end;
    std::u32string word(text.substr(start, end - start));
    for (char32_t& letter : word) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    for (const std::u32string_view pronoun : kPronouns) {
        if (word == pronoun) return true;
    }
    return false;
}

}  // namespace

void FindLineBreaks(std::u32string_view text, std::string_view languageCode, std::vector<LineBreak>& breaks) {
    breaks.resize(text.size());
    if (text.empty()) return;
    FindUnicodeBreaks(text, languageCode, breaks);
    static thread_local std::vector<bool> phraseEnds;
    if (languageCode == "ja") FindJapanesePhraseEnds(text, phraseEnds);
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (breaks[i] != LineBreak::Allow) continue;
        const char32_t before = text[i];
        const char32_t after = text[i + 1];
        const bool together =
            languageCode == "ja"
                ? !MayStartJapaneseLine(after) || (IsKatakana(before) && IsKatakana(after)) ||
                      (IsKatakana(before) && IsDigit(after)) || (IsDigit(before) && IsKatakana(after)) ||
                      (IsIdeograph(after) && (IsIdeograph(before) || IsDigit(before) || IsKatakana(before)) &&
                       !phraseEnds[i]) ||
                      (IsIdeograph(before) && IsKatakana(after) && !phraseEnds[i]) ||
                      (IsKatakana(before) && IsJapaneseSuffix(after)) ||
                      (IsJapanesePrefix(before) && (i == 0 || !IsIdeograph(text[i - 1])) &&
                       (IsKatakana(after) || IsIdeograph(after))) ||
                      (IsHiragana(after) &&
                       (IsHiragana(before) || IsIdeograph(before) || IsKatakana(before) || IsDigit(before)))
            : languageCode == "ko"
                ? ((IsHangul(before) || IsHangul(after)) && IsKoreanWordLetter(before) && IsKoreanWordLetter(after)) ||
                      EndsOnOneSyllableWord(text, i)
            : languageCode == "fr" ? JoinsFrenchPronoun(text, i)
                                   : KeepsOneLetterWords(languageCode) && EndsOnOneLetterWord(text, i);
        if (together) breaks[i] = LineBreak::Forbid;
    }
}

}  // namespace Engine
