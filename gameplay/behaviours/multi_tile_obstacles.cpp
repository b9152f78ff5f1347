/*
 * Handles obstacles that cover several cells but keep their hit points on one core field. Init
 * builds a MultiTileObstacle for each core, which works out its cells and fills the free ones with
 * blockers. A match or a booster is turned into a list of cells, and each obstacle touching one of
 * them loses a point. The hit that uses up the last point also destroys the fields on all its
 * cells, and after a match the board stays locked until that is done.
 */
#include "gameplay/behaviours/multi_tile_obstacles.h"

#include <utility>

#include "gameplay/level/field_data.h"
#include "gameplay/rules/board_controller_base.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {
namespace {

// Offsets from the core.
constexpr Point kVerticalFountainTemplate[] = {{0, -1}, {0, 0}, {0, 1}};
constexpr Point kHorizontalFountainTemplate[] = {{-1, 0}, {0, 0}, {1, 0}};
constexpr Point kSiloTemplate[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
constexpr Point kDegradedTemplate[] = {{0, 0}};

// The offsets follow from the core's kind and direction: a horizontal fountain with its core at
// (4, 4) covers (3, 4), (4, 4) and (5, 4). Any other kind covers its core cell alone.
std::span<const Point> ChoosePatternForModel(const FieldModel& core) {
    if (core.IsFountain()) {
        const bool vertical = core.Direction() == Direction::DOWN || core.Direction() == Direction::UP;
        return vertical ? kVerticalFountainTemplate : kHorizontalFountainTemplate;
    }
    if (core.IsSilo()) {
        return kSiloTemplate;
    }
    return kDegradedTemplate;
}

}  // namespace

MultiTileObstacle::MultiTileObstacle(FieldModel& core, BoardControllerBase& controller)
    : core_(core), controller_(controller) {
    for (const Point offset : ChoosePatternForModel(core)) {
        const Point cell = core.Position() + offset;
        occupiedPoints_.push_back(cell);
        // Cells off the board or already holding a field, such as the core's own, get no blocker
        // but still count as occupied.
        if (controller.Model().Contains(cell) && controller.GetField(cell) == nullptr) {
            FieldData blocker;
            blocker.type = FieldType::Blocker;
            blocker.SetPosition(cell);
            controller.AddFieldInvisible(blocker, DirectedPoint{core.Position(), Direction::NONE});
        }
    }
}

bool MultiTileObstacle::HasIntersection(std::span<const Point> points) const {
    return List::Any(points, [this](Point point) { return List::Contains(occupiedPoints_, point); });
}

Task<> MultiTileObstacle::HandleHit(HitType hitType) {
    TileModel& tile = *controller_.GetTile(core_.Position());
    // The points are held on the tile and on the core, and both must go down together.
    tile.SetObstacle(tile.Obstacle() - 1);
    core_.DecreaseObstacle();
    // Noted before the wait, so that of several overlapping hits only the one that used up the
    // last point destroys the fields.
    const bool isLastHit = IsQueuedToBeDestroy();
    co_await core_.HitAsync({.hitType = hitType});
    if (isLastHit) {
        DestroyFields();
    }
}

void MultiTileObstacle::DestroyFields() {
    // The list is emptied before the first field goes, so the obstacle no longer intersects
    // anything while its fields are being destroyed.
    for (const Point cell : std::exchange(occupiedPoints_, {})) {
        controller_.DestroyField(controller_.GetField(cell));
    }
}

void MultiTileObstaclesBehaviour::Init() {
    MatchBehaviour::Init();
    for (const auto& [core, tile] : board_.FinderModule().FindMultiTileObstacleCores()) {
        obstacles_.push_back(std::make_unique<MultiTileObstacle>(*core, board_));
    }
}

void MultiTileObstaclesBehaviour::ReactToHit(FieldModel& fieldModel) {
    // Treats the field as a run of one, which hits obstacles beside it; the second call hits the
    // one on the cell itself. An obstacle reached by both goes from 3 points to 1, and one already
    // used up by the first is skipped by the second.
    CarsMatched({&fieldModel});
    const Point cell = fieldModel.Position();
    HitObstaclesOn({&cell, 1}, HitType::Boost);
}

void MultiTileObstaclesBehaviour::CarsMatched(const FieldList& cars) {
    std::vector<Point> cells;
    for (const FieldModel* field : board_.FinderModule().FindNeighbours(cars, [](const FieldModel&) { return true; })) {
        cells.push_back(field->Position());
    }
    if (auto lastHits = HitObstaclesOn(cells, HitType::Common); !lastHits.empty()) {
        HoldLockUntilCleared(std::move(lastHits));
    }
}

std::vector<Task<>> MultiTileObstaclesBehaviour::HitObstaclesOn(std::span<const Point> cells, HitType hitType) {
    std::vector<Task<>> lastHits;
    for (const auto& obstacle : obstacles_) {
        // An obstacle is hit once per call, however many of its cells are touched, and not again
        // once it is waiting to be destroyed.
        if (obstacle->IsQueuedToBeDestroy() || !obstacle->HasIntersection(cells)) {
            continue;
        }
        Task<> hit = obstacle->HandleHit(hitType);
        // HandleHit lowers the points before it first waits, so this already sees the result of
        // the hit.
        if (obstacle->IsQueuedToBeDestroy()) {
            lastHits.push_back(std::move(hit));
        }
    }
    return lastHits;
}

// Takes the tasks by value so that they live in the coroutine until all have ended; the hold is
// released when it returns.
Task<> MultiTileObstaclesBehaviour::HoldLockUntilCleared(std::vector<Task<>> lastHits) {
    const LockHold hold = board_.Locker().Hold("Obstacle::OnEscape", "Obstacle::EscapeFinished");
    co_await WhenAll(lastHits);
}

}  // namespace Jastrel::Gameplay
