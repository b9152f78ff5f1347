/*
 * Builds the SVG text for one sprite by editing its source as a string, without parsing it.
 * ComposeSvg adds the shared definitions, then a style that hides unwanted tags, and then swaps
 * colours. The order matters: the hiding rules must see classes used in the definitions, and
 * recolouring must reach the definitions too.
 */
#include "tools/bake/art/svg_variant.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "shared/storage/files.h"

namespace Bake {
namespace {

constexpr auto kNowhere = std::string::npos;

/// Where the word that goes on at `at` ends.
std::size_t WordEnd(std::string_view text, std::size_t at) {
    const auto inWord = [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '_'; };
    while (at < text.size() && inWord(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

std::size_t RootEnd(const std::string& svg, const std::filesystem::path& file) {
    // The last closing tag is the root's, even when other svg elements are nested inside.
    const std::size_t end = svg.rfind("</svg>");
    if (end == kNowhere) throw std::runtime_error(fmt::format("{}: no closing </svg>", file.string()));
    return end;
}

std::string RootChildren(const std::filesystem::path& file) {
    const std::string svg = Jastrel::Shared::ReadFile(file);
    const std::size_t end = RootEnd(svg, file);
    // Starts behind the root's opening tag, so the XML header and the root's attributes stay out
    // of the defs element.
    const std::size_t start = svg.find('>', svg.find("<svg")) + 1;
    return svg.substr(start, end - start);
}

/// In one pass, so that a replacement is never replaced again.
void Recolour(std::string& svg, const std::map<std::string, std::string>& colours) {
    for (std::size_t at = svg.find('#'); at != kNowhere; at = svg.find('#', at + 1)) {
        // The whole word is compared, so a key "#112233" does not match the start of "#11223344".
        // References such as "#shape" are looked up too and stay as they are unless a key equals
        // them.
        std::string word = svg.substr(at, WordEnd(svg, at + 1) - at);
        std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
        if (const auto found = colours.find(word); found != colours.end()) svg.replace(at, word.size(), found->second);
    }
}

std::string HidingRules(const std::string& svg, const std::set<std::string>& shown) {
    constexpr std::string_view kOnly = "only-";
    std::set<std::string> hidden;
    for (std::size_t at = svg.find(kOnly); at != kNowhere; at = svg.find(kOnly, at + 1)) {
        const std::string name = svg.substr(at, WordEnd(svg, at) - at);
        // With just "night" shown, only-day is hidden and only-night is not; the loop below then
        // hides not-night.
        if (!shown.contains(name.substr(kOnly.size()))) hidden.insert(name);
    }
    for (const auto& tag : shown) hidden.insert("not-" + tag);

    std::string rules;
    // Doubled braces come out of fmt as single ones, giving for example ".only-day{display:none}".
    for (const auto& name : hidden) rules += fmt::format(".{}{{display:none}}", name);
    return rules;
}

}  // namespace

std::string ComposeSvg(const Sprite& sprite) {
    std::string svg = Jastrel::Shared::ReadFile(sprite.source);
    // Additions go last, so that the line numbers in a parser's complaint are those of the source.
    for (const auto& file : sprite.defs) {
        // The end is searched again for each file because the previous insertion has moved it.
        svg.insert(RootEnd(svg, sprite.source), "<defs>" + RootChildren(file) + "</defs>");
    }
    svg.insert(RootEnd(svg, sprite.source), "<style>" + HidingRules(svg, sprite.show) + "</style>");
    Recolour(svg, sprite.recolour);
    return svg;
}

}  // namespace Bake
