/*
 * Turns sketch text into level records and back. SplitSketches cuts a text at its "level:" lines,
 * and ParseSketch takes one piece, keeps the rate for the record and gives the other lines to the
 * level notation's parser. When the level has a number, Complete then fills in the rest from its
 * slot and the tutorials. DrawSketch writes a record in the same form.
 */
#include "tools/levels/sketch.h"

#include <fmt/format.h>

#include "gameplay/boosters/garage_pool_provider.h"
#include "gameplay/setup/notation/level_text.h"
#include "shared/list.h"

namespace Levels {
namespace {

constexpr int kConversion = 4;
constexpr int kStartsBeforeEasySeeds = 3;

// Nothing for another line.
std::optional<int> NumberSetting(std::string_view line, std::string_view key) {
    // Without a "//", find gives npos and substr keeps the whole line. "rate: 60 // hard" becomes
    // "rate: 60".
    line = Trim(line.substr(0, line.find("//")));
    if (!line.starts_with(key)) return std::nullopt;
    if (const auto number = ParseInt(line.substr(key.size()))) return number;
    throw std::invalid_argument(fmt::format("{}: that is not a number", line));
}

// Jokers, and the other boosters once they have been taught.
std::vector<int> DefaultGarageBoosters(const HardcodedTutorials& tutorials, int level) {
    std::vector<int> counts;
    for (const BoostType type : RefillingPoolUtils::kBoostTypes) {
        const bool isTaught = List::Any(tutorials.Places(), [&](const auto& entry) {
            const auto& [id, place] = entry;
            return place.flow == 1 && place.level <= level && tutorials.Find(id)->boostType == type;
        });
        // The counts stand in the order of kBoostTypes, with a 0 for a booster not yet taught, so
        // that each keeps its place.
        counts.push_back(type == BoostType::JOKER ? 2 : isTaught ? 1 : 0);
    }
    return counts;
}

void Complete(const LevelLibrary& library, const Slot& slot, LevelRecord& record) {
    Board& level = record.board;
    level.id = level.boardData->id = slot.id;
    level.position = slot.position;
    level.boardVersion = 1;
    level.testId = -1;
    // Needs intendedRate, so the rate must be read before Complete is called.
    level.isHard = kHardBand.Contains(record.intendedRate);
    level.gamesRequiredToChangeSeed = {kStartsBeforeEasySeeds};
    level.boardData->conversion = kConversion;
    if (!level.regularBoostMoves) level.regularBoostMoves = level.easyBoostMoves = {7, 8, 9};
    if (!level.regularBoostPool) {
        level.regularBoostPool = level.easyBoostPool = DefaultGarageBoosters(library.Tutorials(), slot.reachedAt);
    }
}

}  // namespace

std::vector<Sketch> SplitSketches(std::string_view text) {
    std::vector<Sketch> sketches;
    for (const std::string& line : Split(text, '\n')) {
        if (const auto number = NumberSetting(line, "level:")) sketches.push_back({*number});
        // The "level:" line goes into the text too, since ParseSketch reads the number from it
        // again.
        if (!sketches.empty()) {
            sketches.back().text += line + '\n';
        } else if (!Trim(line).empty() && !Trim(line).starts_with("//")) {
            throw std::invalid_argument("A sketch begins with its \"level:\" line");
        }
    }
    return sketches;
}

LevelRecord ParseSketch(const LevelLibrary& library, std::string_view text) {
    LevelRecord record;
    std::string notation;
    for (const std::string& line : Split(text, '\n')) {
        if (const auto rate = NumberSetting(line, "rate:")) {
            record.intendedRate = *rate;
        } else {
            notation += line + '\n';
        }
    }
    record.board = ParseLevelText(notation, library.Tables());
    // After parsing, position holds the number that finds the slot; Complete then replaces it with
    // the slot's own position. At 0 the record stays as parsed.
    if (record.board.position != 0) Complete(library, library.SlotOf(record.board.position), record);
    return record;
}

std::string DrawSketch(const LevelLibrary& library, const Slot& slot, const LevelRecord& record) {
    std::string sketch = fmt::format("level: {}\nrate: {}\n", slot.number, record.intendedRate);
    for (const std::string& line : Split(DrawLevel(record.board, library.Tables()), '\n')) {
        const auto begins = [&](const char* key) { return line.starts_with(key); };
        // The "level:" line is already written above from the slot, so the drawn one would be a
        // second.
        if (!List::Any(std::array{"level:", "moves:", "stars:", "seeds:", "easy seeds:"}, begins))
            sketch += line + '\n';
    }
    return sketch;
}

}  // namespace Levels
