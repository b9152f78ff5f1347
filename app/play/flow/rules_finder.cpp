/*
 * Sums up a board as a text of rule names. Each tile passes through `FillBoardRules`, which asks
 * the finders below about it, and they all add to one `RuleSet` that drops repeats and keeps the
 * order of first sight. What a tile is asked depends on its field: signs are looked for on a tile
 * without one, blockers, special objects and car states on a tile with one.
 */
#include "app/play/flow/rules_finder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "gameplay/field/field_model.h"
#include "gameplay/field/gameplay_car_config.h"
#include "shared/list.h"

namespace Vantor::RulesFinder {

namespace {

class RuleSet {
public:
    // The name is built before `holds` is looked at, so a formatted name such as a stake's or a
    // tarpaulin's is computed for fields that have neither.
    void AddIf(bool holds, std::string name) {
        if (holds && !List::Contains(names_, name)) names_.push_back(std::move(name));
    }
    std::string Text() const { return fmt::format("{}", fmt::join(names_, "/")); }

private:
    std::vector<std::string> names_;
};

void FindBlockers(RuleSet& rules, const TileModel& tile, const FieldModel& blocker) {
    // A fountain or a silo counts only on a tile with an obstacle value above zero; smog and
    // flower pots count without it.
    rules.AddIf(tile.Obstacle() > 0 && blocker.IsFountain(), "Fountain");
    rules.AddIf(tile.Obstacle() > 0 && blocker.IsSilo(), "Silo");
    rules.AddIf(blocker.IsSmog(), "Smog");
    rules.AddIf(blocker.IsFlowerPot(), "FlowerPot");
}

void FindSigns(RuleSet& rules, const TileModel& tile) {
    rules.AddIf(tile.Sign() != Direction::NONE, "RedirectCarMovementSign");
    rules.AddIf(tile.Stop() == StopState::BlockadeAttacher, "BlockadeSign");
    rules.AddIf(tile.Stop() == StopState::SleepAttacher, "SleepSign");
    rules.AddIf(tile.Stop() == StopState::TarAttacher, "Tar");
}

void FindSpecialObjects(RuleSet& rules, const FieldModel& field) {
    const bool isBlocker = field.HasType(FieldType::Blocker);
    // The color is part of the name, so a red and a blue stake make two entries while two red ones
    // make one.
    rules.AddIf(isBlocker && field.Stake() > 0, fmt::format("Stake[{}]", EnumName(field.Color())));
    rules.AddIf(field.HasType(FieldType::Roller), "Roller");
    rules.AddIf(field.HasType(FieldType::Runner), "Runner");
    rules.AddIf(isBlocker && field.IsAntenna(), "Radar");
    rules.AddIf(isBlocker && field.IsTrafficLight(), "TrafficLight");
}

void FindCarStates(RuleSet& rules, const FieldModel& car) {
    rules.AddIf(car.HasState(CarStateTypes::SLEEP), "SleepState");
    rules.AddIf(car.HasState(CarStateTypes::BLOCKED), "BlockadeState");
    rules.AddIf(car.HasState(CarStateTypes::TARRED), "TarState");
    rules.AddIf(car.HasState(CarStateTypes::TARPAULIN), fmt::format("Tarpaulin[{}]", EnumName(car.Tarpaulin())));
}

void FillBoardRules(RuleSet& rules, const TileModel& tile) {
    const FieldModel* const field = tile.Model();
    if (field != nullptr && field->HasType(FieldType::Blocker)) FindBlockers(rules, tile, *field);
    // Stands before the null check because a barrier is reported with or without a field on the
    // tile.
    rules.AddIf(tile.Barrier() == kBarrierSign, "ParkingBarrier");
    if (field == nullptr) return FindSigns(rules, tile);
    FindSpecialObjects(rules, *field);
    if (field->HasType(FieldType::Car)) FindCarStates(rules, *field);
}

}  // namespace

std::string GetBoardRules(const BoardModel& board) {
    RuleSet rules;
    for (const auto& tile : board.GameTiles()) FillBoardRules(rules, *tile);
    return rules.Text();
}

}  // namespace Vantor::RulesFinder
