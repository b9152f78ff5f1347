#include "tools/bake/glyph_step.h"

#include <set>
#include <string>

#include "engine/platform/native/free_type_glyphs.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/markup.h"
#include "tools/bake/content/strict_reader.h"
#include "tools/common/file_tree.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

class Characters {
public:
    Characters() {
        for (char32_t character = ' '; character <= '~'; ++character) set_.insert(character);
    }

    /// What a label shows of the text, markup left out.
    void AddShown(const std::string& text) {
        Engine::ReadLetters(text, {}, letters_, links_);
        for (const auto& letter : letters_) {
            if (letter.character >= ' ') set_.insert(letter.character);
        }
    }

    void AddTexts(const fs::path& folder) {
        for (const auto& file : Tools::FilesBelow(folder, ".json")) {
            const JsonDocument texts = ReadJsonFile(folder / file);
            for (const auto& [key, value] : texts.Root().Members()) AddShown(value.AsString());
        }
    }

    /// A template's texts stand under `text` or among the arguments that fill its `${name}`s, so every string counts.
    void AddTemplates(const fs::path& folder) {
        for (const auto& file : Tools::FilesBelow(folder, ".json")) {
            const JsonDocument document = ReadJsonFile(folder / file);
            AddStrings(document.Root());
        }
    }

    std::u32string Text() const { return {set_.begin(), set_.end()}; }

private:
    void AddStrings(const JsonReader& json) {
        if (json.IsString()) {
            AddShown(json.AsString());
        } else if (json.IsArray()) {
            for (const JsonReader& item : json.Items()) AddStrings(item);
        } else if (json.IsObject()) {
            for (const JsonReader::Member& member : json.Members()) AddStrings(member.value);
        }
    }

    std::set<char32_t> set_;
    std::vector<Engine::TextLayout::Letter> letters_;
    std::vector<std::string> links_;
};

}  // namespace

int BakeGlyphs(const Folders& folders) {
    Characters characters;
    characters.AddTexts(folders.content / "texts");
    characters.AddTemplates(folders.content / "templates");
    Engine::FreeTypeGlyphs typeface;
    const Engine::GlyphAtlas atlas = Engine::GlyphAtlas::Make(typeface, characters.Text());
    return Tools::WriteIfChanged(folders.out / Engine::GlyphAtlas::kResource, atlas.Write()) ? 1 : 0;
}

}  // namespace Bake
