/*
 * Turns the sprites.json manifests below the art folder into atlases of fully resolved sprites,
 * and throws at the first setting it cannot accept. Shared axes from variants.json are read first,
 * and each manifest gets its own copy to extend. For an entry, Combinations crosses the axes it
 * names, and ReadSprite fills in the patterns for one combination on top of the atlas's defaults.
 * The files an atlas depends on are gathered in its inputs along the way, and names are compared
 * across the atlases at the end.
 */
#include "tools/bake/art/catalogue.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "shared/storage/files.h"
#include "shared/storage/json_reader.h"
#include "tools/common/file_tree.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;
using Jastrel::Shared::JsonDocument;
using Jastrel::Shared::JsonReader;

// ReadSprite refuses a key that is not listed here, so a new setting has to be added to this list
// too. "words" is absent because an entry takes its words from its axes.
constexpr std::string_view kSpriteKeys[] = {"name",   "source", "variants", "show", "recolour", "pivot",   "border",
                                            "window", "scale",  "trim",     "defs", "aliases",  "suffixes"};

/// What one choice on an axis, or several together, adds to an entry.
struct Variant {
    std::map<std::string, std::string> words;
    std::set<std::string> show;
    std::map<std::string, std::string> recolour;
};

using Axes = std::map<std::string, std::vector<Variant>, std::less<>>;

JsonDocument Load(const fs::path& file) {
    return JsonDocument::Parse(Jastrel::Shared::ReadFile(file), file.string());
}

// A missing key counts as an empty list, which lets callers loop without a check.
std::vector<JsonReader> ItemsOf(const JsonReader& json, std::string_view key) {
    const auto list = json.Find(key);
    return list ? list->Items() : std::vector<JsonReader>{};
}

std::vector<JsonReader::Member> MembersOf(const JsonReader& json, std::string_view key) {
    const auto object = json.Find(key);
    return object ? object->Members() : std::vector<JsonReader::Member>{};
}

template <std::size_t Count>
std::array<double, Count> Numbers(const JsonReader& json) {
    if (json.Size() != Count) json.Fail(fmt::format("expected {} numbers", Count));
    std::array<double, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) numbers[i] = json[i].AsDouble();
    return numbers;
}

Variant ReadVariant(const JsonReader& json) {
    Variant variant;
    for (const auto& [word, text] : MembersOf(json, "words")) variant.words.emplace(word, text.AsString());
    for (const auto& tag : ItemsOf(json, "show")) variant.show.insert(tag.AsString());
    for (const auto& [from, to] : MembersOf(json, "recolour")) {
        std::string colour(from);
        // Recolouring lowers the colours it finds in a drawing before looking them up, so a key
        // with capitals would never match.
        std::transform(colour.begin(), colour.end(), colour.begin(), [](unsigned char c) { return std::tolower(c); });
        variant.recolour.emplace(colour, to.AsString());
    }
    return variant;
}

void AddAxes(const std::vector<JsonReader::Member>& members, Axes& axes) {
    for (const auto& [name, choices] : members) {
        auto& axis = axes[std::string(name)];
        // An axis given again replaces the earlier one whole, so an atlas can redefine a shared
        // axis without inheriting its choices.
        axis.clear();
        for (const auto& choice : choices.Items()) axis.push_back(ReadVariant(choice));
    }
}

/// Every combination of the entry's axes. The entry's own colours hold over those of a variant.
std::vector<Variant> Combinations(const JsonReader& entry, const Axes& axes) {
    // The entry itself is the first combination, so an entry without variants yields one sprite.
    // Axes with 2 and 3 choices grow the list from 1 to 2 to 6, and an axis with no choices leaves
    // nothing.
    std::vector<Variant> combinations{ReadVariant(entry)};
    for (const auto& name : ItemsOf(entry, "variants")) {
        const auto axis = axes.find(name.AsString());
        if (axis == axes.end()) name.Fail(fmt::format("no axis is called \"{}\"", name.AsString()));
        for (const Variant& earlier : std::exchange(combinations, {})) {
            // Copied because merge moves nodes out of its argument, and the next earlier
            // combination needs the choice intact. A key that is already present stays, so an axis
            // named earlier wins over a later one.
            for (Variant choice : axis->second) {
                Variant& both = combinations.emplace_back(earlier);
                both.words.merge(choice.words);
                both.show.merge(choice.show);
                both.recolour.merge(choice.recolour);
            }
        }
    }
    return combinations;
}

/// The text with each "{word}" replaced.
std::string Fill(const JsonReader& pattern, const Variant& variant) {
    std::string text = pattern.AsString();
    for (const auto& [word, value] : variant.words) {
        const std::string slot = "{" + word + "}";
        // The search resumes behind the inserted value, so a value that contains its own slot
        // cannot loop forever. Words are taken in sorted order, so a value may hold the slot of a
        // word that sorts later.
        for (auto at = text.find(slot); at != std::string::npos; at = text.find(slot, at + value.size())) {
            text.replace(at, slot.size(), value);
        }
    }
    // A misspelt word stops the bake here instead of ending up in a name or path. It also means
    // that a pattern cannot contain a literal opening brace.
    if (text.find('{') != std::string::npos) pattern.Fail(fmt::format("no variant fills in \"{}\"", text));
    return text;
}

/// The settings that a whole atlas may give as well as a single entry.
void ReadDrawingSettings(const JsonReader& json, const fs::path& folder, Sprite& sprite) {
    // Called for the manifest's root and then for the entry, so the entry's scale and trim win,
    // while defs add up, the atlas's before the entry's.
    if (const auto scale = json.Find("scale")) {
        sprite.scale = scale->AsDouble();
        if (sprite.scale <= 0) scale->Fail("must be above zero");
    }
    if (const auto trim = json.Find("trim")) sprite.trim = trim->AsBool();
    for (const auto& file : ItemsOf(json, "defs")) sprite.defs.push_back((folder / file.AsString()).lexically_normal());
}

Sprite ReadSprite(const JsonReader& entry, const Variant& variant, const fs::path& folder, Sprite sprite) {
    for (const auto& [key, value] : entry.Members()) {
        if (std::count(std::begin(kSpriteKeys), std::end(kSpriteKeys), key) == 0) value.Fail("unknown key");
    }
    sprite.names = {Fill(entry["name"], variant)};
    for (const auto& alias : ItemsOf(entry, "aliases")) sprite.names.push_back(Fill(alias, variant));
    // Suffixes extend the main name and not the aliases: name "a", alias "b" and suffix "_x" give
    // "a", "b" and "a_x".
    for (const auto& suffix : ItemsOf(entry, "suffixes")) sprite.names.push_back(sprite.names[0] + suffix.AsString());
    sprite.source = (folder / Fill(entry["source"], variant)).lexically_normal();
    sprite.show = variant.show;
    sprite.recolour = variant.recolour;
    if (const auto pivot = entry.Find("pivot")) sprite.pivot = Numbers<2>(*pivot);
    if (const auto border = entry.Find("border")) sprite.border = Numbers<4>(*border);
    if (const auto window = entry.Find("window")) sprite.window = Numbers<4>(*window);
    // Borders and windows are measured to the edges, so those edges stay where they are.
    if (entry.Find("border") || sprite.window) sprite.trim = false;
    // Read after trim is switched off above, so a trim in the entry itself still counts and just
    // the atlas's default is dropped.
    ReadDrawingSettings(entry, folder, sprite);
    return sprite;
}

Atlas ReadAtlas(const fs::path& manifest, Axes axes) {
    Atlas atlas{.name = manifest.parent_path().filename().string(), .folder = manifest.parent_path()};
    const JsonDocument document = Load(manifest);
    // The axes were passed by value, so what this manifest adds does not reach the other atlases.
    AddAxes(MembersOf(document.Root(), "axes"), axes);
    Sprite defaults;
    ReadDrawingSettings(document.Root(), atlas.folder, defaults);

    atlas.inputs.insert(manifest);
    for (const auto& entry : document.Root()["sprites"].Items()) {
        for (const Variant& variant : Combinations(entry, axes)) {
            // The reference holds until the next emplace_back, which may move the sprites.
            const Sprite& sprite = atlas.sprites.emplace_back(ReadSprite(entry, variant, atlas.folder, defaults));
            atlas.inputs.insert(sprite.source);
            atlas.inputs.insert(sprite.defs.begin(), sprite.defs.end());
        }
    }
    return atlas;
}

// Names share one space across the atlases, and a sprite whose alias repeats its own name is
// refused as well. The error gives the manifest of the second use and the drawing of the first.
void RefuseDuplicates(const std::vector<Atlas>& atlases) {
    std::map<std::string, fs::path> sources;
    for (const Atlas& atlas : atlases) {
        for (const Sprite& sprite : atlas.sprites) {
            for (const std::string& name : sprite.names) {
                const auto [first, isNew] = sources.emplace(name, sprite.source);
                if (isNew) continue;
                throw std::runtime_error(fmt::format("{}: the name \"{}\" is already given to {}",
                                                     (atlas.folder / "sprites.json").string(), name,
                                                     first->second.string()));
            }
        }
    }
}

}  // namespace

std::vector<Atlas> ReadCatalogue(const fs::path& artFolder) {
    const fs::path variants = artFolder / "variants.json";
    Axes axes;
    if (fs::exists(variants)) AddAxes(Load(variants).Root().Members(), axes);

    std::vector<Atlas> atlases;
    for (const auto& file : Tools::FilesBelow(artFolder, ".json")) {
        if (file.filename() != "sprites.json") continue;
        atlases.push_back(ReadAtlas(artFolder / file, axes));
        // Counts as an input even of an atlas that uses none of the shared axes.
        if (fs::exists(variants)) atlases.back().inputs.insert(variants);
    }
    RefuseDuplicates(atlases);
    return atlases;
}

}  // namespace Bake
