#include "tools/bake/content/texts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/model/content/localization.h"
#include "tools/bake/content/strict_reader.h"
#include "tools/common/file_tree.h"

namespace Bake {
namespace {

/// Repeats included, of which a parsed tree keeps only one.
std::vector<std::string> KeysAsWritten(std::string_view text) {
    std::vector<std::string> keys;
    std::ignore = Json::parse(text, [&](int, Json::parse_event_t event, const Json& value) {
        if (event == Json::parse_event_t::key) keys.push_back(value.get<std::string>());
        return true;
    });
    return keys;
}

class Language {
public:
    void Add(const std::filesystem::path& file) {
        const std::string text = ReadFile(file);
        const JsonDocument document = JsonDocument::Parse(text, file.string());
        for (const auto& [key, value] : document.Root().Members()) {
            data_.localizationKeys.emplace_back(key);
            data_.localizationValues.push_back(value.AsString());
        }
        for (const std::string& key : KeysAsWritten(text)) {
            const auto [first, added] = fileOfKey_.try_emplace(key, file.filename().string());
            if (!added) document.Root()[key].Fail(fmt::format("this key already stands in {}", first->second));
        }
    }

    std::string Text() const { return JSON::Stringify(data_); }

private:
    Vantor::LocalizationData data_;
    std::map<std::string, std::string> fileOfKey_;
};

}  // namespace

std::map<std::string, std::string> JoinTexts(const std::filesystem::path& folder) {
    std::map<std::string, Language> languages;
    for (const auto& file : Tools::FilesBelow(folder, ".json")) {
        if (!file.has_parent_path())
            throw std::runtime_error((folder / file).string() + ": belongs in a language's folder");
        languages[file.begin()->string()].Add(folder / file);
    }
    std::map<std::string, std::string> texts;
    for (const auto& [code, language] : languages) texts[code] = language.Text();
    return texts;
}

}  // namespace Bake
