#include "tools/bake/content/texts.h"

#include <regex>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "app/common/model/content/localization.h"
#include "app/common/model/content/plural_rules.h"
#include "tools/bake/content/glossary.h"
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

class Language {
public:
    explicit Language(const std::string& code) : glossary_(code) {}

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
    /// in any case, unless `"exactCase": true` (German "Sie" is the polite "you", "sie" is "they"); `"allow"` lists
    /// the phrases in which an avoided word means something else ("Sie warten", where Sie is "they").
    void AddGlossary(const std::filesystem::path& file) {
        glossaryFile_ = file.string();
        const JsonDocument document = JsonDocument::Parse(ReadFile(file), glossaryFile_);
        for (const auto& [thing, entry] : document.Root().Members()) {
            try {
                const std::optional<JsonReader> exactCase = entry.Find("exactCase");
                glossary_.Add(std::string(thing), entry["say"].AsString(), WordsOf(entry, "not"),
                              WordsOf(entry, "allow"), exactCase && exactCase->AsBool());
            } catch (const std::runtime_error& error) {
                entry.Fail(error.what());
            }
        }
    }

    /// Throws for a text that names a thing by words that the glossary replaces.
    void CheckGlossary() const {
        for (const auto& [key, text] : texts_) {
            for (const auto& [form, entry] : text.forms) {
                if (const auto found = glossary_.FindIn(entry.value)) {
                    Fail(entry.file, key + (form ? std::string(Vantor::SuffixOf(*form)) : ""),
                         fmt::format("\"{}\" names {}, which {} calls \"{}\"", found->found, found->thing,
                                     glossaryFile_, found->say));
                }
            }
        }
    }

    std::string Text() const { return JSON::Stringify(data_); }

private:
    /// A glossary entry's list of words, empty when it has none.
    static std::vector<std::string> WordsOf(const JsonReader& entry, const char* key) {
        std::vector<std::string> words;
        const std::optional<JsonReader> list = entry.Find(key);
        if (!list) return words;
        for (const JsonReader& item : list->Items()) words.push_back(item.AsString());
        return words;
    }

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
    Glossary glossary_;
    std::string glossaryFile_;
};

}  // namespace

std::map<std::string, std::string> JoinTexts(const std::filesystem::path& folder) {
    std::map<std::string, Language> languages;
    for (const auto& file : Tools::FilesBelow(folder, ".json")) {
        if (!file.has_parent_path())
            throw std::runtime_error((folder / file).string() + ": belongs in a language's folder");
        const std::string code = file.begin()->string();
        Language& language = languages.try_emplace(code, code).first->second;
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
