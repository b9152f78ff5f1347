/*
 * Converts level records to and from JSON, and taps to and from text. Parse goes over the same
 * JSON twice, once for the board and once for the fields that only the tools use. ToString lays
 * out the outer object by hand, so that cells and solutions get a line each.
 */
#include "tools/levels/level_record.h"

#include <fmt/format.h>

#include "gameplay/setup/level_file.h"
#include "shared/storage/json.h"

namespace Levels {
namespace {

constexpr JsonStyle kBrief{.omitDefaultValues = true};

std::string OnePerLine(const std::vector<std::string>& items) {
    return items.empty() ? "[]" : fmt::format("[\n    {}\n  ]", Join(items, ",\n    "));
}

std::string ContentsText(BoardData contents) {
    std::vector<std::string> cells;
    // Emptying the fields makes the rest print "fields":[], the mark that the last line replaces
    // with the cells. The parameter is a copy, so the record keeps its cells.
    for (const FieldData& cell : std::exchange(contents.fields, {})) {
        std::string text = JSON::Stringify(cell, kBrief);
        // The form with a comma goes first, or that comma would be left behind. A status at the
        // end leaves one in front instead: {"a":1,"status":[]} becomes {"a":1,} and the step after
        // this loop closes it to {"a":1}.
        for (const char* nothing : {R"("status":[],)", R"("status":[])", R"(,"objectData":{})", R"(,"tileData":{})"}) {
            text = ReplaceAll(text, nothing, "");
        }
        cells.push_back(ReplaceAll(text, ",}", "}"));
    }
    return ReplaceAll(contents.ToString(), R"("fields":[])", R"("fields":)" + OnePerLine(cells));
}

}  // namespace

LevelRecord LevelRecord::Parse(std::string_view json, const std::string& name) {
    LevelRecord record{.board = ParseLevelFile(json, name)};
    const JsonDocument document = JsonDocument::Parse(json, name);
    // Both keys may be absent; the rate then stays 0 and the solutions empty.
    if (const auto rate = document.Root().Find("intendedRate")) record.intendedRate = rate->AsInt();
    if (const auto solutions = document.Root().Find("solutions")) JSON::Populate(*solutions, record.solutions);
    return record;
}

std::string LevelRecord::ToString() const {
    std::vector<std::string> lines;
    lines.reserve(solutions.size());
    for (const Solution& solution : solutions) lines.push_back(JSON::Stringify(solution));
    return fmt::format("{{\n  \"header\": {},\n  \"contents\": {},\n  \"intendedRate\": {},\n  \"solutions\": {}\n}}\n",
                       JSON::Stringify(board, kBrief), ContentsText(*board.boardData), intendedRate, OnePerLine(lines));
}

std::vector<std::string> SeedsOf(const Board& level) {
    std::vector<std::string> seeds;
    for (const auto* list : {&level.regularSeeds, &level.easySeeds}) {
        if (*list) seeds.insert(seeds.end(), (*list)->begin(), (*list)->end());
    }
    return seeds;
}

std::vector<Point> ParseTaps(std::string_view text) {
    std::vector<Point> taps;
    for (const std::string& tap : Split(text, ' ')) {
        if (tap.empty()) continue;
        const std::vector<std::string> parts = Split(tap, ',');
        const auto x = ParseInt(parts.front());
        const auto y = ParseInt(parts.back());
        // The size needs its own check: for "5" front and back are the same part, and "1,2,3"
        // would pass as 1 and 3.
        if (parts.size() != 2 || !x || !y) throw std::invalid_argument(fmt::format("The tap \"{}\" is not x,y", tap));
        taps.push_back({*x, *y});
    }
    return taps;
}

std::string TapsToText(const std::vector<Point>& taps) {
    std::vector<std::string> words;
    words.reserve(taps.size());
    for (const Point tap : taps) words.push_back(fmt::format("{},{}", tap.x, tap.y));
    return Join(words, " ");
}

}  // namespace Levels
