/*
 * Searches the finished board for each kind of special field and attaches a behaviour for each
 * kind it finds. Most results are also stored in the controller's LevelBehaviours, where null
 * means that the level has no such field; the three stop behaviours are attached without being
 * stored there. Attaching runs a behaviour's Init at once, so the order of the statements in
 * Process also decides which searches see the changes that an Init makes to the board.
 */
#include "gameplay/behaviours/behaviours_process.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "gameplay/behaviours/barrier_behaviour.h"
#include "gameplay/behaviours/multi_tile_obstacles.h"
#include "gameplay/behaviours/pole_behaviours.h"
#include "gameplay/behaviours/sleep_behaviour.h"
#include "gameplay/behaviours/smog_behaviour.h"
#include "gameplay/behaviours/stake_behaviour.h"
#include "gameplay/behaviours/stop_behaviours.h"
#include "gameplay/behaviours/tarpaulin_behaviour.h"
#include "gameplay/field/field_creator_utils.h"
#include "gameplay/field/gameplay_car_config.h"

namespace Jastrel::Gameplay {
namespace {

/// Null when nothing is watched.
template <typename Behaviour, typename Watched>
Behaviour* AttachIfAny(BoardControllerBase& board, std::vector<Watched> watched) {
    if (watched.empty()) return nullptr;
    auto behaviour = std::make_unique<Behaviour>(std::move(watched), board);
    // Taken before the move below empties the unique_ptr. The controller owns the behaviour from
    // then on, and the caller only borrows it.
    Behaviour* attached = behaviour.get();
    board.BehaviourController().AttachBehaviour(std::move(behaviour));
    return attached;
}

std::vector<Point> FindStops(const BoardControllerBase& board, StopState stop) {
    return board.FinderModule().Helper().FindFieldsByPredicate(
        [&](Point cell) { return board.GetTile(cell)->Stop() == stop; });
}

}  // namespace

void BehavioursProcess::Process() {
    const auto isCone = [](const FieldModel& field) { return field.Stake() > 0; };
    // A base is a field whose tile holds a count of 1 or more. Tiles that hold kBarrierSign are
    // left out, so they never get a barrier behaviour of their own.
    const auto isBarrierBase = [this](const FieldModel& field) {
        const TileModel* tile = controller_.GetTile(field.Position());
        return tile != nullptr && tile->Barrier() >= 1 && tile->Barrier() != kBarrierSign;
    };
    // The TARPAULIN state alone is not enough: the field must also be a car, a roller or what
    // IsTaxiMovement accepts under this level's targets.
    const auto isCovered = [this](const FieldModel& field) {
        return field.HasState(CarStateTypes::TARPAULIN) &&
               (field.HasType(FieldType::Car) || field.HasType(FieldType::Roller) ||
                FieldCreatorUtils::IsTaxiMovement(field, controller_.Settings().targets));
    };

    const FinderModule& finder = controller_.FinderModule();
    LevelBehaviours& level = controller_.BehaviourController().Level();
    level.smog = AttachIfAny<SmogBehaviour>(controller_, finder.FindFields(FieldCreatorUtils::IsSmog));
    level.stakes = AttachIfAny<StakeBehaviour>(controller_, finder.FindFields(isCone));
    level.barriers = AttachIfAny<BarrierBehaviour>(controller_, finder.FindFields(isBarrierBase));
    level.tarpaulins = AttachIfAny<TarpaulinBehaviour>(controller_, finder.FindFields(isCovered));
    AttachStopsAndSleepers();
    level.antennas = AttachIfAny<PoleBehaviour>(controller_, finder.FindFields(std::mem_fn(&FieldModel::IsAntenna)));
    level.trafficLights =
        AttachIfAny<ChangeablePoleBehaviour>(controller_, finder.FindFields(std::mem_fn(&FieldModel::IsTrafficLight)));
    // Obstacles get no list, because their behaviour looks up its cores in Init. That Init also
    // adds blocker fields to the board, and as it comes last, the searches above have run by then.
    if (finder.HasMultiTileObstaclesOnLevel()) {
        auto obstacles = std::make_unique<MultiTileObstaclesBehaviour>(controller_);
        level.obstacles = obstacles.get();
        controller_.BehaviourController().AttachBehaviour(std::move(obstacles));
    }
}

void BehavioursProcess::AttachStopsAndSleepers() {
    const std::vector<Point> sleepStops = FindStops(controller_, StopState::SleepAttacher);
    // Passed as a copy, since the list is needed again below to decide on the sleep behaviour.
    AttachIfAny<StopSleepBehaviour>(controller_, sleepStops);
    AttachIfAny<StopBlockBehaviour>(controller_, FindStops(controller_, StopState::BlockadeAttacher));
    AttachIfAny<StopTarBehaviour>(controller_, FindStops(controller_, StopState::TarAttacher));

    FieldList sleepers;
    for (const auto& tile : controller_.Model().GameTiles()) {
        if (tile->Model() != nullptr && tile->Model()->HasState(CarStateTypes::SLEEP)) {
            sleepers.push_back(tile->Model());
        }
    }
    // A level may start with no sleeper and still need this behaviour because of its SleepAttacher
    // stops; it then begins with an empty list. The second argument is true only when there are no
    // such stops.
    if (!sleepers.empty() || !sleepStops.empty()) {
        auto sleep = std::make_unique<SleepBehaviour>(std::move(sleepers), sleepStops.empty(), controller_);
        controller_.BehaviourController().Level().sleep = sleep.get();
        controller_.BehaviourController().AttachBehaviour(std::move(sleep));
    }
}

}  // namespace Jastrel::Gameplay
