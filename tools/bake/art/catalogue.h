#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Bake {

/// One picture to draw: an entry of a sprites.json with one variant of each of its axes applied.
struct Sprite {
    std::vector<std::string> names;  ///< Its name, then its aliases.
    std::filesystem::path source;
    std::vector<std::filesystem::path> defs;      ///< Drawings whose elements the source may refer to by id.
    std::set<std::string> show;                   ///< The tags that are shown.
    std::map<std::string, std::string> recolour;  ///< Lower-case "#rrggbb" to its replacement.
    std::array<double, 2> pivot{0.5, 0.5};
    std::array<double, 4> border{};
    double scale = 1;  ///< Texture pixels per design pixel.
    bool trim = false;
    /// The part of the drawing to keep: left, top, width and height in design pixels, measured from the pivot.
    std::optional<std::array<double, 4>> window;
};

struct Atlas {
    std::string name;
    std::filesystem::path folder;
    std::vector<Sprite> sprites;
    std::set<std::filesystem::path> inputs;  ///< Every file that its pages depend on.
};

/// One atlas for each folder of `artFolder` that has a sprites.json, sorted by name. Refuses a name used twice.
std::vector<Atlas> ReadCatalogue(const std::filesystem::path& artFolder);

}  // namespace Bake
