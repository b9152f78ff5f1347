/*
 * Builds a board seed from the designer's choices and turns seed text back into choices. Start
 * lists the random cars and those still without a choice; each OnFieldUpdated strikes one off, and
 * an empty waiting list makes the finder show and copy the seed. ApplyCellSeed runs the other way,
 * writing each pair into its cell before reporting it, because composing reads the cells
 * themselves.
 */
#include "app/editor/seeds.h"

#include <algorithm>

#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/phases/board_seed.h"

namespace Vantor::Editor {

SeedFinder::SeedFinder(BoardDataBuilder builder, SeedOutput output)
    : builder_(std::move(builder)), output_(std::move(output)) {
    output_.setLabel("Seed: ");
}

void SeedFinder::Start() {
    output_.showLabel(true);
    fields_.clear();
    // A cell that waited in an earlier round may be no random car now, or gone; it must not block this round.
    fieldsToSet_.clear();
    // The order of this list is the order of the pairs in the seed.
    for (const Cell& cell : builder_.RandomCars()) {
        fields_.push_back(cell);
        if (cell->seedAsset.value_or("").empty()) fieldsToSet_.push_back(cell);
    }
    ComposeIfComplete();
}

void SeedFinder::Exit() {
    output_.showLabel(false);
    for (const Cell& cell : builder_.RandomCars()) cell->SetSeed(0, "", Direction::NONE);
}

void SeedFinder::OnFieldUpdated(const Cell& cell) {
    std::erase(fieldsToSet_, cell);
    ComposeIfComplete();
}

void SeedFinder::ComposeIfComplete() {
    // A board without random cars passes at once and yields an empty seed.
    if (!fieldsToSet_.empty()) return;
    seed_.clear();
    for (const Cell& cell : fields_) {
        // Car 3 with direction 2, then car 5 with direction 1, gives "3251".
        seed_ += std::to_string(cell->seedObjectId) + std::to_string(static_cast<int>(cell->seedDirection));
    }
    output_.setLabel("Seed: " + seed_);
    output_.copy(seed_);
}

std::string NormalizeSeed(std::string_view text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

std::optional<std::vector<std::pair<int, Direction>>> ReadCellSeed(std::string_view digits, std::size_t cars) {
    // No cars and no digits fit each other: the result is an empty list, not a failure.
    if (digits.size() != 2 * cars) return std::nullopt;
    std::vector<std::pair<int, Direction>> pairs;
    for (std::size_t car = 0; car < cars; ++car) {
        const int carId = digits[2 * car] - '0';
        const int direction = digits[2 * car + 1] - '0';
        if (digits[2 * car] < '0' || digits[2 * car] > '9' || !GameplayPrefabUtils::Car(carId)) return std::nullopt;
        if (direction < 1 || direction > 4) return std::nullopt;
        pairs.emplace_back(carId, static_cast<Direction>(direction));
    }
    return pairs;
}

bool ApplyCellSeed(std::string_view seed, const std::vector<Cell>& cells, SeedFinder* finder) {
    // Read in full before any cell is written, so a bad last pair leaves the first cells
    // untouched.
    const auto pairs = ReadCellSeed(NormalizeSeed(seed), cells.size());
    if (!pairs) return false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Gameplay::Car& car = *GameplayPrefabUtils::Car((*pairs)[i].first);
        cells[i]->SetSeed(car.id, std::string(car.asset), (*pairs)[i].second);
        if (finder != nullptr) finder->OnFieldUpdated(cells[i]);
    }
    return true;
}

bool IsPlayableBoardSeed(std::string_view seed, std::size_t randomCars) {
    // The parsed values are dropped; only a std::invalid_argument counts as a refusal.
    try {
        if (IsLayoutSeed(seed)) {
            ParseLayoutSeed(seed, randomCars);
        } else {
            ParseNumberSeed(seed);
        }
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

}  // namespace Vantor::Editor
