/*
 * Searches the field list and the grid for runs of equal cars, for pairs that a wildcard could
 * complete, and for large obstacles and neighbouring tiles. Cars are equal when their ids are, and
 * IsSameCarAndMatchable applies that test for all the run searches. FindMatches goes through the
 * field list and lets AddRunStartingAt grow each run cell by cell, while the checks around a
 * single point use the fixed offsets in kPatterns. Only the wildcard search changes state, since
 * its draw takes a number from the random generator.
 */
#include "gameplay/board/finder_module.h"

#include <array>

namespace Jastrel::Gameplay {
namespace {

// The six ways in which two other cells make a run of three with a given one.
struct Pattern {
    // Both are offsets from the given cell, not positions on the board.
    Point a;
    Point b;
    Direction ahead;  // in which the pair lies; NONE for a pair on either side
};

constexpr std::array<Pattern, 6> kPatterns = {{
    {{-2, 0}, {-1, 0}, Direction::LEFT},
    {{2, 0}, {1, 0}, Direction::RIGHT},
    {{0, 2}, {0, 1}, Direction::DOWN},
    {{0, -2}, {0, -1}, Direction::UP},
    {{-1, 0}, {1, 0}, Direction::NONE},
    {{0, -1}, {0, 1}, Direction::NONE},
}};

// Accepts null, so the callers can pass on the result of GetField unchecked.
bool IsMatchable(const FieldModel* field) {
    return field != nullptr && field->HasType(FieldType::Car) && !field->HasState(CarStateTypes::SLEEP) &&
           !field->HasState(CarStateTypes::TARPAULIN);
}

}  // namespace

std::vector<FieldList> FinderModule::FindMatches() const {
    std::vector<FieldList> runs;
    for (FieldModel* car : model_.GameFields()) {
        // A car that was hit or has driven off is still listed while its animation plays.
        if (IsMatchable(car) && model_.GetField(car->Position()) != nullptr) {
            AddRunStartingAt(*car, {1, 0}, runs);
            AddRunStartingAt(*car, {0, 1}, runs);
        }
    }
    return runs;
}

void FinderModule::AddRunStartingAt(FieldModel& car, Point step, std::vector<FieldList>& runs) const {
    const Point start = car.Position();
    // A run is collected only from its first car, which keeps it from being listed again for every
    // later one. With equal cars at x = 2 to 5, the calls for 3, 4 and 5 return here.
    if (IsSameCarAndMatchable(start - step, car.Id())) {
        return;
    }
    int length = 1;
    Point end = start + step;
    // Leaves `end` one step past the last car. For cars at x = 2 to 5 it stops at 6 with a length
    // of 4, so the four make one run and not two overlapping runs of three.
    for (; IsSameCarAndMatchable(end, car.Id()); end = end + step) {
        ++length;
    }
    if (length < kMinMatch) {
        return;
    }
    FieldList& run = runs.emplace_back();
    run.reserve(static_cast<size_t>(length));
    run.push_back(&car);
    for (Point cell = start + step; cell != end; cell = cell + step) {
        run.push_back(model_.GetField(cell));
    }
}

bool FinderModule::IsSameCarAndMatchable(Point cell, int carId) const {
    const FieldModel* field = model_.GetField(cell);
    return IsMatchable(field) && field->Id() == carId;
}

bool FinderModule::IsMatchThree(Point point) const {
    const FieldModel* car = model_.GetField(point);
    return IsMatchable(car) && std::any_of(kPatterns.begin(), kPatterns.end(), [&](const Pattern& pattern) {
               return IsSameCarAndMatchable(point + pattern.a, car->Id()) &&
                      IsSameCarAndMatchable(point + pattern.b, car->Id());
           });
}

// The content of the wildcard's own cell is not looked at. A car id that completes two patterns
// has two entries in the draw.
std::optional<Conversion> FinderModule::TryMatchThreeWithWildcard(Point wildcardPoint, Direction preferredDirection) {
    std::vector<Conversion> candidates;
    for (const Pattern& pattern : kPatterns) {
        const auto conversion = TryGetIdAndColorIfMatching(wildcardPoint + pattern.a, wildcardPoint + pattern.b);
        if (!conversion) {
            continue;
        }
        // Without the test for NONE, a call with no preference would return the first pair on
        // either side and skip the draw.
        if (pattern.ahead == preferredDirection && preferredDirection != Direction::NONE) {
            return conversion;
        }
        candidates.push_back(*conversion);
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    return candidates[static_cast<size_t>(random_.NextIndex(static_cast<int>(candidates.size())))];
}

std::optional<Conversion> FinderModule::TryGetIdAndColorIfMatching(Point a, Point b) const {
    const FieldModel* car = model_.GetField(a);
    if (!IsMatchable(car) || !IsSameCarAndMatchable(b, car->Id())) {
        return std::nullopt;
    }
    return Conversion{car->Color(), car->Id()};
}

// Compares ids, not colours, and leaves out the input by its address. Sleeping and covered cars
// are included, unlike in the match searches.
FieldList FinderModule::FindOtherCarsOfSameColor(const FieldModel& input) const {
    return FindFields([&](const FieldModel& field) {
        return &field != &input && field.HasType(FieldType::Car) && field.Id() == input.Id();
    });
}

// The tile test also lets FindMultiTileObstacleCores pair each core with a tile that is not null.
bool FinderModule::IsMultiTileObstacleCore(const FieldModel& field) const {
    const TileModel* tile = model_.GetTile(field.Position());
    return field.HasType(FieldType::Blocker) && (field.IsFountain() || field.IsSilo()) && tile != nullptr &&
           tile->Obstacle() > 0;
}

std::vector<std::pair<FieldModel*, TileModel*>> FinderModule::FindMultiTileObstacleCores() const {
    std::vector<std::pair<FieldModel*, TileModel*>> cores;
    for (FieldModel* field : model_.GameFields()) {
        if (IsMultiTileObstacleCore(*field)) {
            cores.emplace_back(field, model_.GetTile(field->Position()));
        }
    }
    return cores;
}

bool FinderModule::HasMultiTileObstaclesOnLevel() const {
    return FindField([this](const FieldModel& field) { return IsMultiTileObstacleCore(field); }) != nullptr;
}

std::vector<TileModel*> FinderModule::GetNeighbours(Point position, bool empty) const {
    std::vector<TileModel*> tiles;
    for (const Point cell : CellsAround(position)) {
        TileModel* tile = model_.GetTile(cell);
        // A missing tile counts as not empty, so the list holds no null when `empty` is true. For
        // (0, 0) and false, the left and upper neighbours are null entries.
        if ((tile != nullptr && tile->IsEmpty()) == empty) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

}  // namespace Jastrel::Gameplay
