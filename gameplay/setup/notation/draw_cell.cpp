/*
 * Turns the data of one cell back into notation. The object, the barrier, the states, the arrow,
 * the sign, the stop and the ground each give a word or an empty string, and DrawCell joins what
 * is left with "+". Names and letters come from the vocabulary tables that the cell reader uses
 * too, so a change in how a word is written must be matched there.
 */
#include <fmt/format.h>

#include "gameplay/field/field_model.h"
#include "gameplay/field/gameplay_car_config.h"
#include "gameplay/setup/notation/cell_text.h"
#include "gameplay/setup/notation/vocabulary.h"

namespace Jastrel::Gameplay {
namespace {

using namespace Vocabulary;

// Nothing for 0.
std::string Letter(std::string_view letters, auto value) {
    // Letters count from 1. With three letters, 3 gives the last one, while 4 and -1 are outside
    // and give "(4)" and "(-1)".
    const int number = static_cast<int>(value);
    if (number < 0 || number > std::ssize(letters)) return fmt::format("({})", number);
    return number == 0 ? "" : std::string(letters.substr(static_cast<size_t>(number) - 1, 1));
}

std::string Heading(Direction direction) {
    return Letter(kDirectionLetters, direction);
}

// The reader takes a missing number as 1, so 1 is left out: three stakes give "cone3", one gives
// "cone".
std::string CountAboveOne(int count) {
    return count > 1 ? std::to_string(count) : "";
}

std::string DrawCar(const FieldData& cell) {
    const FieldObjectData& car = cell.objectData;
    const bool anyDirection = cell.HasStatus(CarStateTypes::RANDOM_DIRECTION);
    // A bare "?" already reads back as random in both colour and direction, so "*" is needed only
    // after a car letter.
    if (cell.HasStatus(CarStateTypes::RANDOM_COLOR)) return anyDirection ? "?" : "?" + Heading(car.direction);
    return (car.objectId == 0 ? "car(0)" : Letter(kCarLetters, car.objectId)) +
           (anyDirection ? "*" : Heading(car.direction));
}

std::string DrawBlocker(const FieldData& cell, const IGameplayContentSettings& tables) {
    const FieldObjectData& object = cell.objectData;
    // Cones and poles are known by their own fields, since the reader gives them object id 0. They
    // must be tested before the search by id.
    if (cell.wagonCustomizationId != 0) return "wagon" + Heading(object.direction);
    if (object.stake > 0) return "cone" + CountAboveOne(object.stake) + Letter(kColorLetters, object.color);
    if (object.pole == PoleState::kAntennaOn) return "antenna1";
    if (object.pole == PoleState::kAntennaOff) return "antenna0";
    if (object.pole == PoleState::kTrafficLightOn) return "light1";
    if (object.pole == PoleState::kTrafficLightOff) return "light0";
    for (const Blocker& row : tables.GetBlockers()) {
        if (row.id != object.objectId) continue;
        // The number stands before the "v" because the reader takes them in that order.
        return fmt::format("{}{}{}", WordFor(kBlockers, row.Type()),
                           object.obstacle > 0 ? std::to_string(object.obstacle) : "",
                           row.Type() == Blockers::FountainVertical ? "v" : "");
    }
    return object.objectId == 0 ? "%" : fmt::format("blocker({})", object.objectId);
}

std::string DrawObject(const FieldData& cell, const IGameplayContentSettings& tables) {
    const FieldObjectData& object = cell.objectData;
    switch (cell.type) {
        case FieldType::Empty: return "";
        case FieldType::Car: return DrawCar(cell);
        case FieldType::Blocker: return DrawBlocker(cell, tables);
        case FieldType::Target: {
            const std::string_view word = WordFor(kGoals, GoalTypeOf(object.objectId, tables));
            if (word.empty()) return fmt::format("goal({})", object.objectId);
            // CountAboveOne drops 0 as well as 1, so a battery at 0 needs its digit written out to
            // differ from one at 1.
            const bool isCharged = word == "battery" && object.target == 0;
            return std::string(word) + (isCharged ? "0" : CountAboveOne(object.target)) + Heading(object.direction);
        }
        default: {
            const std::string_view word = WordFor(kMachines, cell.type);
            return (word.empty() ? ToLower(EnumName(cell.type)) : std::string(word)) + Heading(object.direction);
        }
    }
}

std::string DrawGround(const TileObjectData& ground, const IGameplayContentSettings& tables) {
    if (ground.target == 0) return "";
    const TargetType goal = GoalTypeOf(ground.objectId, tables);
    // A patch word has no place for a number and reads back as 1. Any other target goes on to the
    // tables below and, without a word there, ends as "ground(id,target)".
    if (const auto patch = WordFor(kPatches, goal); !patch.empty() && ground.target == 1) return std::string(patch);
    if (const auto runway = WordFor(kRunways, goal); !runway.empty()) {
        return fmt::format("{}{}{}", runway, ground.target, Heading(ground.runwayDirection));
    }
    const std::string track(WordFor(kTracks, goal));
    if (track.empty()) return fmt::format("ground({},{})", ground.objectId, ground.target);
    // Below the finish value the target is the number of a track piece and becomes a letter. From
    // there on it is a finish: the finish value itself gives "!", two more give "!2".
    if (ground.target < GameplayCarConfig::kRallyraceFinishField) return track + Letter(kPieceLetters, ground.target);
    const int finish = ground.target - GameplayCarConfig::kRallyraceFinishField;
    return track + "!" + (finish > 0 ? std::to_string(finish) : "") + Heading(ground.runwayDirection);
}

}  // namespace

std::string DrawCell(const FieldData& cell, const IGameplayContentSettings& tables) {
    const FieldObjectData& object = cell.objectData;
    std::vector<std::string> words{DrawObject(cell, tables)};
    // The length of a barrier is not written, as the level reader measures it again from the "="
    // cells.
    if (object.barrier > 0) words.push_back(cell.IsBarrierBase() ? "bar" + Heading(object.direction) : "=");
    for (const auto& [word, state] : kStates) {
        if (!cell.HasStatus(state)) continue;
        words.emplace_back(word);
        // The text shows one more than is stored: block 2 is written as 3, and block 0 as the bare
        // word, which reads back as 1 - 1. Adding a long long keeps the largest int from
        // overflowing.
        if (state == CarStateTypes::BLOCKED && object.block > 0) words.back() += std::to_string(object.block + 1LL);
        if (state == CarStateTypes::TARPAULIN) words.back() += Letter(kColorLetters, object.tarpaulin);
    }
    words.push_back(Heading(cell.arrow));
    if (cell.sign != Direction::NONE) words.push_back("sign" + Heading(cell.sign));
    words.emplace_back(WordFor(kStops, cell.stop));
    words.push_back(DrawGround(cell.tileData, tables));
    // Parts with nothing to say must go before the join, or they would leave stray "+" signs. A
    // car "R>" with snow gives "R>+snow".
    std::erase(words, "");
    return words.empty() ? "." : Join(words, "+");
}

}  // namespace Jastrel::Gameplay
