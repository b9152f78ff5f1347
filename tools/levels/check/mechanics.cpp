/*
 * Reduces a level to a set of words for what it contains, to be looked up in the two tables here.
 * FeaturesOf passes each cell through the three Add helpers, then adds the goals, and last the
 * features that only the whole level can show. Words and tables are joined by nothing but equal
 * spelling, whether a word comes from the Vocabulary tables or from a literal. The helpers may
 * also add words that neither table lists, which lookups by a listed name pass over.
 */
#include "tools/levels/check/mechanics.h"

#include <fmt/format.h>

#include "gameplay/board/modules.h"
#include "gameplay/field/field_model.h"
#include "gameplay/setup/notation/cell_text.h"
#include "gameplay/setup/notation/vocabulary.h"
#include "shared/list.h"

namespace Levels {
namespace {

using namespace Vocabulary;
using Features = std::set<std::string>;

constexpr Mechanic kMechanics[] = {
    {"empty", 1},
    {"bin", 3},
    {"wall", 6},
    {"house", 7},
    {"lawn", 8},
    {"ambulance", 9},
    {"chopper", 12},
    {"tire", 14},
    {"train", 16},
    {"red", 19},
    {"cone", 22},
    {"balloon", 24},
    {"blue", 25},
    {"coloured cone", 28},
    {"snow", 31},
    {"smog", 33},
    {"green", 34},
    {"block", 36},
    {"taxi", 38},
    {"sign", 40},
    {"plow", 41},
    {"wreck", 46},
    {"barrier", 48},
    {"yellow", 49},
    {"sleep", 51},
    {"tram", 53},
    {"sleepstop", 54},
    {"grass", 58},
    {"smallplane", 61},
    {"antenna", 63},
    {"violet", 64},
    {"tar", 66},
    {"battery", 68},
    {"blockstop", 70},
    {"fountain", 72},
    {"rally", 76},
    {"tarp", 78},
    {"orange", 79},
    {"roller", 81},
    {"tarstop", 83},
    {"light", 85},
    {"bigplane", 87},
    {"race", 91},
    {"silo", 93},
    {"coloured tarp", 95},
    {"truck", 97},
    {"booster level", 101},
};

constexpr std::string_view kVariants[] = {
    "cone1",
    "cone2",
    "cone3",
    "block1",
    "block2",
    "block3",
    "bar<",
    "bar>",
    "bar^",
    "barv",
    "sign<",
    "sign>",
    "sign^",
    "signv",
    "fountain>",
    "fountainv",
    "smallplane>",
    "smallplanev",
    "bigplane>",
    "bigplanev",
    "sleeping ambulance",
    "sleeping roller",
    "covered taxi",
    "covered roller",
    "start pool",
    "first cars",
    "layout seed",
    "two path goals",
    "barrier with fountain",
};

// The letters start at the direction with value 1, hence the subtraction. NONE gives '?', so a
// cell without a direction yields a word that no table entry matches.
char Letter(Direction direction) {
    return direction == Direction::NONE ? '?' : kDirectionLetters.at(static_cast<size_t>(direction) - 1);
}

void AddObstacle(const FieldData& cell, const ContentTables& tables, Features& features) {
    const FieldObjectData& object = cell.objectData;
    // Gives two words, the kind and the number: a colourless stake of 2 adds "cone" and "cone2". A
    // coloured one does not count as a plain "cone", but shares the numbered word.
    if (object.stake > 0) {
        features.insert(
            {object.color == FieldColor::None ? "cone" : "coloured cone", fmt::format("cone{}", object.stake)});
    }
    // One number covers both kinds of pole: 1 to kAntennaOn is an antenna, anything above it a
    // light.
    if (object.pole > 0) features.insert(object.pole <= PoleState::kAntennaOn ? "antenna" : "light");
    if (cell.IsBarrierBase()) features.insert({"barrier", fmt::format("bar{}", Letter(object.direction))});
    for (const Blocker& row : tables.GetBlockers()) {
        // An id alone does not identify a blocker, so the cell's type is tested as well.
        if (cell.type != FieldType::Blocker || row.id != object.objectId) continue;
        features.emplace(row.Type() == Blockers::LawnBlocker ? "lawn" : WordFor(kBlockers, row.Type()));
        if (row.Type() == Blockers::FountainHorizontal) features.insert("fountain>");
        if (row.Type() == Blockers::FountainVertical) features.insert("fountainv");
    }
}

void AddStates(const FieldData& cell, const ContentTables& tables, Features& features) {
    const FieldObjectData& object = cell.objectData;
    // This word is also the tail of the combined words below, so a sleeping cell whose word is
    // "ambulance" gives "sleeping ambulance".
    const std::string_view vehicle = cell.type == FieldType::Target
                                         ? WordFor(kGoals, GoalTypeOf(object.objectId, tables))
                                         : WordFor(kMachines, cell.type);
    features.emplace(vehicle);
    for (const auto& [word, state] : kStates) {
        if (cell.HasStatus(state)) features.emplace(word);
    }
    if (object.tarpaulin != FieldColor::None) features.insert("coloured tarp");
    // The stored number starts at 0, so a blocked cell with block 0 gives "block1".
    if (cell.HasStatus(CarStateTypes::BLOCKED)) features.insert(fmt::format("block{}", object.block + 1));
    if (cell.HasStatus(CarStateTypes::SLEEP)) features.insert(fmt::format("sleeping {}", vehicle));
    if (cell.HasStatus(CarStateTypes::TARPAULIN)) features.insert(fmt::format("covered {}", vehicle));
}

void AddGround(const FieldData& cell, const ContentTables& tables, Features& features) {
    features.emplace(WordFor(kStops, cell.stop));
    if (cell.sign != Direction::NONE) features.insert({"sign", fmt::format("sign{}", Letter(cell.sign))});
    features.insert(fmt::format("{}{}", WordFor(kGoals, GoalTypeOf(cell.tileData.objectId, tables)),
                                Letter(cell.tileData.runwayDirection)));
}

bool HasEnclosedHole(const BoardData& contents) {
    const BoardModel model(contents);
    const BoundsModule bounds(model);
    // An inaccessible tile counts only when it lies within the bounds; one outside the board's
    // outline is not a wall.
    return List::Any(model.GameTiles(),
                     [&](const auto& tile) { return !tile->Accessible() && !bounds.IsOutOfBounds(tile->Position()); });
}

}  // namespace

std::span<const Mechanic> Mechanics() {
    return kMechanics;
}

std::span<const std::string_view> Variants() {
    return kVariants;
}

Features FeaturesOf(const LevelLibrary& library, const Board& level) {
    const BoardData& contents = *level.boardData;
    Features features;
    for (const FieldData& cell : contents.fields) {
        // The list needs one common function type, so a new helper must take the same parameters.
        for (const auto add : {AddObstacle, AddStates, AddGround}) add(cell, library.Tables(), features);
    }
    int pathGoals = 0;
    for (const TargetData& goal : contents.Targets()) {
        const TargetType type = GoalTypeOf(goal.id, library.Tables());
        features.emplace(WordFor(kGoals, type));
        pathGoals += List::Contains(TargetsInfo::kPathMovableVehicles, type) ? 1 : 0;
    }
    // This comes after the loops because "barrier with fountain" reads the set itself and needs
    // both words to be there already. A booster level has 1 for each regular tap total. A layout
    // seed has its first comma at index 4 or later, so "1234,5" counts and "0,0" does not.
    const std::pair<const char*, bool> wholes[] = {
        {"wall", HasEnclosedHole(contents)},
        {"booster level",
         level.regularBoostMoves && List::All(*level.regularBoostMoves, [](int taps) { return taps == 1; })},
        {"start pool", !contents.randomness.atStart.empty()},
        {"first cars", contents.tutorial && contents.tutorial->predefinedColors},
        {"layout seed", List::Any(SeedsOf(level), [](const std::string& seed) { return seed.find(',') > 3; })},
        {"two path goals", pathGoals > 1},
        {"barrier with fountain", features.contains("barrier") && features.contains("fountain")},
    };
    for (const auto& [name, isThere] : wholes) {
        if (isThere) features.insert(name);
    }
    return features;
}

}  // namespace Levels
