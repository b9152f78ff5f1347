/*
 * Builds the phases of a move, and before them the strategies that drive vehicles along paths.
 * Each goal in the settings with a path type gets a strategy of its own, tied to the goal's id,
 * and the whole list goes to the one RailVehiclesPhase.
 */
#include "gameplay/phases/move_phase_factory.h"

#include "gameplay/phases/move_phases.h"
#include "gameplay/phases/movers/rally_race_move_strategy.h"
#include "gameplay/phases/rails/rail_vehicle_move_strategy.h"
#include "gameplay/phases/rails/rail_vehicles_phase.h"
#include "gameplay/rules/board_controller_base.h"

namespace Jastrel::Gameplay {
namespace {

// Null for a goal whose vehicles follow no path.
std::unique_ptr<IMoveStrategy> CreatePathStrategy(int id, const GameTarget& target, BoardControllerBase& controller,
                                                  IBoardViewBase& view, IRailMoveHelperFactory& factory) {
    switch (target.type) {
        case TargetType::Train:
            return std::make_unique<TrainMoveStrategy>(controller, view, target.parameter, id, factory);
        case TargetType::Tram: return std::make_unique<TramMoveStrategy>(controller, view, id, factory);
        case TargetType::Rally:
        case TargetType::Race: return std::make_unique<RallyRaceMoveStrategy>(controller, view, id, factory);
        default: return nullptr;
    }
}

}  // namespace

std::vector<std::unique_ptr<IMovePhase>> MovePhaseFactory::CreatePhasesInOrder(BoardControllerBase& controller,
                                                                               IBoardViewBase& view) {
    std::vector<PathFollowingMoveStrategy> pathStrategies;
    for (const auto& [id, target] : controller.Settings().targets.Ordered()) {
        // Goals of other types yield null and are passed over, so the list may be empty; the phase
        // is made all the same.
        if (auto strategy = CreatePathStrategy(id, target, controller, view, factory_)) {
            pathStrategies.push_back({id, std::move(strategy)});
        }
    }

    // The position is the priority, since the loop runs the first phase that can act. Matches, for
    // example, get their turn only once no car can slide and no sign has work.
    std::vector<std::unique_ptr<IMovePhase>> phases;
    phases.push_back(std::make_unique<MoveCarsPhase>(controller));
    phases.push_back(std::make_unique<SignPhase>(controller));
    phases.push_back(std::make_unique<MatchPhase>(controller));
    phases.push_back(std::make_unique<BonusCarPhase>(controller));
    phases.push_back(std::make_unique<TargetPhase>(controller));
    phases.push_back(std::make_unique<RailVehiclesPhase>(controller, std::move(pathStrategies)));
    phases.push_back(std::make_unique<SpecialMovePhase>(controller));
    return phases;
}

}  // namespace Jastrel::Gameplay
