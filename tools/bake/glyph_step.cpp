#include "tools/bake/glyph_step.h"

#include <map>
#include <set>
#include <string>

#include "engine/platform/native/free_type_glyphs.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/glyph_measures.h"
#include "engine/text/markup.h"
#include "tools/bake/content/strict_reader.h"
#include "tools/bake/content/texts.h"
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

    /// Leaves out the ones that `shared` has.
    void Remove(const Characters& shared) {
        for (const char32_t character : shared.set_) set_.erase(character);
    }

    void AddTexts(const fs::path& folder) {
        for (const auto& file : Tools::FilesBelow(folder, ".json")) {
            if (file.filename() == kGlossary) continue;  // its words are not shown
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
    // A language with a face of its own writes in a script that the main face lacks, and gets a page of its own.
    // The letters that only such languages write go there alone: drawn with another face, they would not match.
    const Engine::FontFiles files = Engine::FontFiles::Installed();
    Characters shared;
    Characters ofScripts;
    std::map<std::string, Characters> ownScripts;
    for (const auto& language : fs::directory_iterator(folders.content / "texts")) {
        const std::string code = language.path().filename().string();
        if (!language.is_directory()) continue;
        if (files.byLanguage.contains(code)) {
            ownScripts[code].AddTexts(language.path());
            ofScripts.AddTexts(language.path());
        } else {
            shared.AddTexts(language.path());
        }
    }
    ofScripts.Remove(shared);  // what a shared language writes too, and printable ASCII
    shared.AddTemplates(folders.content / "templates");
    shared.Remove(ofScripts);

    Engine::FreeTypeGlyphs typeface(files);
    int written = Tools::WriteIfChanged(folders.out / Engine::GlyphAtlas::kResource,
                                        Engine::GlyphAtlas::Make(typeface, shared.Text()).Write());
    // For the browser, which has no typeface to measure with.
    written += Tools::WriteIfChanged(folders.out / Engine::GlyphMeasures::kResource,
                                     Engine::GlyphMeasures::Make(typeface, shared.Text()).Write());
    for (auto& [code, characters] : ownScripts) {
        characters.Remove(shared);
        typeface.UseLanguage(code);
        const std::vector<Engine::GlyphAtlas> pages = Engine::GlyphAtlas::MakePages(typeface, characters.Text());
        int page = 0;
        for (; page < static_cast<int>(pages.size()); ++page) {
            written +=
                Tools::WriteIfChanged(folders.out / Engine::GlyphAtlas::ResourceOf(code, page), pages[page].Write());
        }
        // A page left from a bake that needed more would be loaded with the others.
        while (fs::remove(folders.out / Engine::GlyphAtlas::ResourceOf(code, page))) ++page;
    }
    return written;
}

}  // namespace Bake
