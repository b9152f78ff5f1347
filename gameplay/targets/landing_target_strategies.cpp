/*
 * Lands aircraft on the goal's places once these are empty. CanRun stores the free places and Run
 * works from that list, so Run has to follow a CanRun. Each landing adds its score, holds the
 * board's lock, has the view show the flight and then raises OnLanded. Helicopters put down their
 * blockers and count after the flight, planes before it.
 */
#include "gameplay/targets/landing_target_strategies.h"

#include <utility>

#include "gameplay/board/i_gameplay_sound_events.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/level/field_data.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/i_score_controller.h"
#include "shared/log.h"

namespace Jastrel::Gameplay {
namespace {

constexpr Aircraft kChopper{GameplayPrefabUtils::kHeli, 17, 2, ScoreType::CHOPPER};
constexpr Aircraft kSmallPlane{GameplayPrefabUtils::kSmallPlane, 16, 1, ScoreType::SMALL_PLANE};
constexpr Aircraft kBigPlane{GameplayPrefabUtils::kBigPlane, 15, 2, ScoreType::BIG_PLANE};

// The directions 10 and 11 never start a runway. One without a length would be free for ever.
bool IsRunwayStart(const TileModel& tile) {
    const int direction = static_cast<int>(tile.RunwayDirection());
    return direction != 0 && direction != 10 && direction != 11 && tile.Target() > 0;
}

// A start that does not point down is handled as horizontal.
bool IsVertical(const TileModel& runwayStart) {
    return runwayStart.RunwayDirection() == Direction::DOWN;
}

}  // namespace

LandingTargetStrategy::LandingTargetStrategy(const TargetStrategySetup& setup,
                                             std::unique_ptr<ILandingStrategyView> view, const Aircraft& aircraft)
    : AbstractTargetStrategy(setup), aircraft_(aircraft), view_(std::move(view)) {}

bool LandingTargetStrategy::CanRun() {
    // Replaces the list of the previous call, so places filled in the meantime drop out.
    freePlaces_ = controller_.FinderModule().Helper().FindFieldsByPredicate([this](Point point) {
        const TileModel& tile = *controller_.GetTile(point);
        return tile.Id() == TargetId() && IsFreePlace(tile);
    });
    return !freePlaces_.empty();
}

Task<> LandingTargetStrategy::LandOnAll(std::span<const Point> places) {
    // All landings are gathered before they are awaited together, so the wait is as long as the
    // longest one and not their sum.
    std::vector<Task<>> landings;
    for (const Point place : places) {
        landings.push_back(LandAsync(place));
    }
    return WhenAll(landings);
}

// The aircraft lands even if showing it fails. Otherwise its place would be found free, and scored, again and again.
Task<> LandingTargetStrategy::ShowLanding(Point position) {
    try {
        co_await view_->LandAsync(position);
    } catch (...) {
        Log::Exception("A landing could not be shown");
    }
}

void LandingTargetStrategy::CreateBlockerFields(Point origin) {
    // Each blocker gets its own position but the same first cell. With size 2 and origin (3, 4)
    // the blockers stand at (3, 4), (4, 4), (3, 5) and (4, 5).
    const DirectedPoint firstCell{origin, Direction::NONE};
    for (int y = 0; y < aircraft_.size; ++y) {
        for (int x = 0; x < aircraft_.size; ++x) {
            FieldData blocker;
            blocker.asset = aircraft_.prefab;
            blocker.type = FieldType::Blocker;
            blocker.objectData.objectId = aircraft_.objectId;
            blocker.SetPosition(origin + Point{x, y});
            controller_.AddFieldInvisible(blocker, firstCell);
        }
    }
}

ChopperTargetStrategy::ChopperTargetStrategy(const TargetStrategySetup& setup,
                                             std::unique_ptr<ILandingStrategyView> view)
    : LandingTargetStrategy(setup, std::move(view), kChopper) {}

Task<> ChopperTargetStrategy::Run() {
    // The temporary list may go at the end of this statement: LandOnAll is no coroutine, so it has
    // read every place before it returns, and LandAsync takes its point by value.
    return LandOnAll(std::exchange(freePlaces_, {}));
}

bool ChopperTargetStrategy::IsFreePlace(const TileModel& tile) const {
    return IsMarked(&tile) &&
           controller_.FinderModule().Helper().IsEmptyMultifield(tile.Position(), aircraft_.size, aircraft_.size);
}

Task<> ChopperTargetStrategy::LandAsync(Point position) {
    controller_.ScoreController().Add(aircraft_.scoreType);
    // Lives as long as the coroutine, so it spans the flight. Until the blockers are made the pad
    // still counts as empty, and a CanRun in that gap would offer it a second time.
    const auto hold =
        controller_.Locker().Hold("ChopperTargetStrategy:Land", "ChopperTargetStrategy:OnLandingFinished");
    co_await ShowLanding(position);
    CreateBlockerFields(position);
    SetProgress(Progress().current + 1);
    // Listeners find the blockers on the board and the progress already raised.
    OnLanded().Invoke();
}

// Any type other than BigPlane gets the small plane's data, so the view passed in has to fit the
// same choice.
PlaneTargetStrategy::PlaneTargetStrategy(const TargetStrategySetup& setup, std::unique_ptr<ILandingStrategyView> view)
    : LandingTargetStrategy(setup, std::move(view), setup.type == TargetType::BigPlane ? kBigPlane : kSmallPlane) {}

// The planes on vertical runways wait until those on horizontal ones are down.
Task<> PlaneTargetStrategy::Run() {
    // Spans both waves. The landings have holds of their own, but between the last horizontal
    // plane and the first vertical one only this hold remains.
    const auto hold = controller_.Locker().Hold("PlaneTargetStrategy:Prepare", "PlaneTargetStrategy:Prepare");
    co_await LandOnRunways(false);
    co_await LandOnRunways(true);
}

bool PlaneTargetStrategy::IsFreePlace(const TileModel& tile) const {
    if (!IsRunwayStart(tile)) {
        return false;
    }
    const int length = tile.Target();
    // The whole strip has to be empty, not just the cells where the plane stops. A big plane of
    // size 2 with length 5 needs 2 x 5 cells going down, or 5 x 2 going right.
    const Point area = IsVertical(tile) ? Point{aircraft_.size, length} : Point{length, aircraft_.size};
    return controller_.FinderModule().Helper().IsEmptyMultifield(tile.Position(), area.x, area.y);
}

Task<> PlaneTargetStrategy::LandAsync(Point position) {
    controller_.ScoreController().Add(aircraft_.scoreType);
    const auto hold = controller_.Locker().Hold("PlaneTargetStrategy:Land", "PlaneTargetStrategy:Land");
    PlayAirplaneSounds();
    // The blockers are in place by now, and the count rises before the first wait, so the goal can
    // be complete while its last plane is still being shown.
    SetProgress(Progress().current + 1);
    co_await ShowLanding(position);
    OnLanded().Invoke();
}

Task<> PlaneTargetStrategy::LandOnRunways(bool vertical) {
    std::vector<Point> runways;
    // Only reads the list, since Run goes through it twice; the second pass needs it as CanRun
    // left it.
    for (const Point place : freePlaces_) {
        const TileModel& start = *controller_.GetTile(place);
        if (IsVertical(start) == vertical) {
            // Done here for each runway of this direction before LandOnAll starts the first of
            // these planes.
            BlockLandingPlace(start);
            runways.push_back(place);
        }
    }
    return LandOnAll(runways);
}

// A plane comes to rest on the first cells of a horizontal runway, and on the last cells of a vertical one.
void PlaneTargetStrategy::BlockLandingPlace(const TileModel& start) {
    // For a big plane on a vertical runway of length 5 this is 5 - 2 = 3, so the blockers fill the
    // rows 3 and 4 below the start.
    const int cellsDown = IsVertical(start) ? start.Target() - aircraft_.size : 0;
    CreateBlockerFields(start.Position() + Point{0, cellsDown});
}

void PlaneTargetStrategy::PlayAirplaneSounds() {
    // Found by type and not by id, so each goal of the level with this type plays its sound.
    for (const auto& [id, target] : controller_.Settings().targets.Ordered()) {
        if (target.type == Type()) {
            controller_.SoundEvents().PlayTargetCompletedSound(target);
        }
    }
}

}  // namespace Jastrel::Gameplay
