#include "tools/bake/content/texts.h"

#include <regex>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <unicode/regex.h>
#include <unicode/uscript.h>

#include "app/common/model/content/localization.h"
#include "app/common/model/content/plural_rules.h"
#include "tools/bake/content/strict_reader.h"
#include "tools/common/file_tree.h"

namespace Bake {
namespace {

using Vantor::PluralForm;

constexpr char kReference[] = "en";

/// Repeats included, of which a parsed tree keeps only one.
std::vector<std::string> KeysAsWritten(std::string_view text) {
    std::vector<std::string> keys;
    std::ignore = Json::parse(text, [&](int, Json::parse_event_t event, const Json& value) {
        if (event == Json::parse_event_t::key) keys.push_back(value.get<std::string>());
        return true;
    });
    return keys;
}

/// The `{name}`s that a text fills in.
std::set<std::string> ParametersOf(const std::string& text) {
    static const std::regex kParameter(R"(\{(\w+)\})");
    std::set<std::string> names;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kParameter); match != std::sregex_iterator();
         ++match) {
        names.insert((*match)[1]);
    }
    return names;
}

/// A key such as "Moves#few" is the text "Moves" said of a count that takes the form `Few`.
struct Key {
    std::string text;
    std::optional<PluralForm> form;

    static Key Of(std::string_view name) {
        const std::string key(name);
        const auto mark = key.find('#');
        if (mark == std::string::npos) return {key, std::nullopt};
        for (const PluralForm form : {PluralForm::Zero, PluralForm::One, PluralForm::Two, PluralForm::Few,
                                      PluralForm::Many, PluralForm::Other}) {
            if (key.substr(mark) == Vantor::SuffixOf(form)) return {key.substr(0, mark), form};
        }
        return {key, std::nullopt};
    }
};

/// One text of a language, and where it was written.
struct Entry {
    std::string value;
    std::string file;
};

/// What a language says of one text: its words, or its words for each form of a count.
struct Wording {
    std::map<std::optional<PluralForm>, Entry> forms;
    std::string file;  // where the text stands first

    std::set<std::string> Parameters() const {
        std::set<std::string> names;
        for (const auto& [form, entry] : forms) names.merge(ParametersOf(entry.value));
        return names;
    }
    bool ByCount() const { return !forms.contains(std::nullopt); }
};

[[noreturn]] void Fail(const std::string& file, const std::string& key, std::string_view problem) {
    throw JsonError(fmt::format("{}: {}: {}", file, key, problem));
}

/// One thing that a language names one way: the words that must not name it, as one pattern.
class GlossaryEntry {
public:
    GlossaryEntry(std::string thing, std::string say, const std::vector<std::string>& avoided, bool exactCase)
        : thing_(std::move(thing)), say_(std::move(say)) {
        std::string pattern;
        for (const std::string& words : avoided) pattern += (pattern.empty() ? "" : "|") + PatternOf(words);
        UErrorCode status = U_ZERO_ERROR;
        UParseError where;
        pattern_.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern),
                                                  exactCase ? 0 : UREGEX_CASE_INSENSITIVE, where, status));
        if (U_FAILURE(status)) throw std::runtime_error(fmt::format("{}: cannot read its words", thing_));
    }

    /// The first avoided word in `text`, if any. One that is part of the word to say does not count: "ドライブ旅"
    /// stands inside "ドライブ旅行".
    std::optional<std::string> FindIn(const std::string& text) const {
        UErrorCode status = U_ZERO_ERROR;
        const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
        const icu::UnicodeString say = icu::UnicodeString::fromUTF8(say_);
        const std::unique_ptr<icu::RegexMatcher> matcher(pattern_->matcher(unicode, status));
        while (U_SUCCESS(status) && matcher->find()) {
            const int32_t start = matcher->start(status);
            const int32_t end = matcher->end(status);
            bool insideSay = false;
            for (int32_t at = unicode.indexOf(say); at >= 0 && at <= start && !say.isEmpty();
                 at = unicode.indexOf(say, at + 1)) {
                insideSay = insideSay || end <= at + say.length();
            }
            if (insideSay) continue;
            std::string found;
            return matcher->group(status).toUTF8String(found);
        }
        return std::nullopt;
    }

    const std::string& Thing() const { return thing_; }
    const std::string& Say() const { return say_; }

private:
    /// Written in a script that parts its words with spaces: a whole word, or one that "*" lets run on.
    static bool PartsWords(UChar32 letter) {
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(letter, &status);
        return script != USCRIPT_HAN && script != USCRIPT_HIRAGANA && script != USCRIPT_KATAKANA;
    }

    /// "plansz*" is any word that begins so, "*ите" any that ends so; "Вперед" is that word alone, in any case.
    /// Japanese has no spaces, so its words are found inside others.
    static std::string PatternOf(const std::string& words) {
        const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(words);
        const bool openStart = unicode.startsWith(icu::UnicodeString(u"*"));
        const bool openEnd = unicode.endsWith(icu::UnicodeString(u"*"));
        const icu::UnicodeString core =
            unicode.tempSubString(openStart ? 1 : 0, unicode.length() - (openStart ? 1 : 0) - (openEnd ? 1 : 0));
        if (core.isEmpty()) throw std::runtime_error(fmt::format("\"{}\" names no word", words));
        std::string literal;
        core.toUTF8String(literal);
        std::string pattern = "\\Q" + literal + "\\E";
        const std::string letters = "[\\p{L}\\p{M}]";
        if (PartsWords(core.char32At(0))) pattern = (openStart ? letters + "*" : "(?<!" + letters + ")") + pattern;
        if (PartsWords(core.char32At(core.length() - 1))) pattern += openEnd ? letters + "*" : "(?!" + letters + ")";
        return pattern;
    }

    std::string thing_;
    std::string say_;
    std::unique_ptr<icu::RegexPattern> pattern_;
};

class Language {
public:
    void Add(const std::filesystem::path& file) {
        const std::string text = ReadFile(file);
        const JsonDocument document = JsonDocument::Parse(text, file.string());
        for (const auto& [key, value] : document.Root().Members()) {
            data_.localizationKeys.emplace_back(key);
            data_.localizationValues.push_back(value.AsString());
            const Key parsed = Key::Of(key);
            Wording& shown = texts_[parsed.text];
            if (shown.file.empty()) shown.file = file.string();
            shown.forms[parsed.form] = {value.AsString(), file.string()};
        }
        for (const std::string& key : KeysAsWritten(text)) {
            const auto [first, added] = fileOfKey_.try_emplace(key, file.filename().string());
            if (!added) document.Root()[key].Fail(fmt::format("this key already stands in {}", first->second));
        }
    }

    /// Throws for a text that this language lacks or the reference does not have, for a count without the forms
    /// that this language tells apart, and for a parameter that the translation drops or adds.
    void CheckAgainst(const Language& reference, const std::string& code, const std::filesystem::path& folder) const {
        for (const auto& [key, text] : texts_) {
            const auto original = reference.texts_.find(key);
            if (original == reference.texts_.end()) Fail(text.file, key, "English has no such text");
            CheckForms(key, text, original->second, code);
            const std::set<std::string> theirs = original->second.Parameters();
            for (const auto& [form, entry] : text.forms) {
                for (const std::string& name : ParametersOf(entry.value)) {
                    if (!theirs.contains(name) && !(form && name == "count"))
                        Fail(entry.file, key, fmt::format("English has no {{{}}}", name));
                }
                for (const std::string& name : theirs) {
                    if (!ParametersOf(entry.value).contains(name) && !(form && name == "count"))
                        Fail(entry.file, key, fmt::format("drops the {{{}}} that English has", name));
                }
            }
        }
        for (const auto& [key, text] : reference.texts_) {
            if (!texts_.contains(key))
                Fail((folder / code).string(), key, fmt::format("missing: English has it in {}", text.file));
        }
    }

    /// `{"the road trip": {"say": "ドライブ旅", "not": ["ドライブ旅行"]}}`: one name for each thing. Words are found
    /// in any case, unless `"exactCase": true` (German "Sie" is the polite "you", "sie" is "they").
    void AddGlossary(const std::filesystem::path& file) {
        glossaryFile_ = file.string();
        const JsonDocument document = JsonDocument::Parse(ReadFile(file), glossaryFile_);
        for (const auto& [thing, entry] : document.Root().Members()) {
            std::vector<std::string> avoided;
            for (const JsonReader& words : entry["not"].Items()) avoided.push_back(words.AsString());
            if (avoided.empty()) entry["not"].Fail("names no words to avoid");
            try {
                const std::optional<JsonReader> exactCase = entry.Find("exactCase");
                glossary_.emplace_back(std::string(thing), entry["say"].AsString(), avoided,
                                       exactCase && exactCase->AsBool());
            } catch (const std::runtime_error& error) {
                entry.Fail(error.what());
            }
        }
    }

    /// Throws for a text that names a thing by words that the glossary replaces.
    void CheckGlossary() const {
        for (const auto& [key, text] : texts_) {
            for (const auto& [form, entry] : text.forms) {
                for (const GlossaryEntry& thing : glossary_) {
                    if (const auto found = thing.FindIn(entry.value)) {
                        Fail(entry.file, key + (form ? std::string(Vantor::SuffixOf(*form)) : ""),
                             fmt::format("\"{}\" names {}, which {} calls \"{}\"", *found, thing.Thing(), glossaryFile_,
                                         thing.Say()));
                    }
                }
            }
        }
    }

    std::string Text() const { return JSON::Stringify(data_); }

private:
    static void CheckForms(const std::string& key, const Wording& text, const Wording& original,
                           const std::string& code) {
        if (text.ByCount() != original.ByCount() || (text.forms.size() > 1 && !text.ByCount())) {
            Fail(text.file, key,
                 original.ByCount() ? "English says it by count: give it forms like Moves#other"
                                    : "English does not say it by count: give it no forms");
        }
        if (!text.ByCount()) return;
        const std::vector<PluralForm> needed = Vantor::FormsOf(code);
        for (const auto& [form, entry] : text.forms) {
            if (std::find(needed.begin(), needed.end(), *form) == needed.end())
                Fail(entry.file, key + std::string(Vantor::SuffixOf(*form)), "this language has no such form");
        }
        for (const PluralForm form : needed) {
            if (!text.forms.contains(form))
                Fail(text.file, key, fmt::format("lacks the form {}", Vantor::SuffixOf(form)));
        }
    }

    Vantor::LocalizationData data_;
    std::map<std::string, Wording> texts_;
    std::map<std::string, std::string> fileOfKey_;
    std::vector<GlossaryEntry> glossary_;
    std::string glossaryFile_;
};

}  // namespace

std::map<std::string, std::string> JoinTexts(const std::filesystem::path& folder) {
    std::map<std::string, Language> languages;
    for (const auto& file : Tools::FilesBelow(folder, ".json")) {
        if (!file.has_parent_path())
            throw std::runtime_error((folder / file).string() + ": belongs in a language's folder");
        Language& language = languages[file.begin()->string()];
        if (file.filename() == kGlossary) {
            language.AddGlossary(folder / file);
        } else {
            language.Add(folder / file);
        }
    }
    const auto reference = languages.find(kReference);
    if (reference == languages.end()) throw std::runtime_error((folder / kReference).string() + ": English is missing");
    for (const auto& [code, language] : languages) {
        if (code != kReference) language.CheckAgainst(reference->second, code, folder);
        language.CheckGlossary();
    }
    std::map<std::string, std::string> texts;
    for (const auto& [code, language] : languages) texts[code] = language.Text();
    return texts;
}

}  // namespace Bake
