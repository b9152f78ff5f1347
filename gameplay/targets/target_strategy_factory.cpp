/*
 * Chooses the strategy class for a goal's type and gives it the board, the goal's id and the total
 * to reach. Snow, grass and aircraft goals also receive a view of their own from the view factory,
 * while bollard and colour goals share the board view.
 */
#include "gameplay/targets/target_strategy_factory.h"

#include "gameplay/field/gameplay_car_config.h"
#include "gameplay/level/game_settings.h"
#include "gameplay/targets/hit_target_strategies.h"
#include "gameplay/targets/landing_target_strategies.h"
#include "gameplay/targets/tile_target_strategies.h"
#include "gameplay/targets/vehicle_target_strategies.h"

namespace Jastrel::Gameplay {
namespace {

// The parameter is the amount to reach, except that a train's is its number of wagons and an empty board needs none.
int TotalProgress(const GameTarget& target) {
    // With a parameter of 4, a train has a total of 1 but a tram a total of 4, although both use
    // the same strategy class.
    return target.type == TargetType::Train || target.type == TargetType::Empty ? 1 : target.parameter;
}

}  // namespace

std::unique_ptr<ITargetStrategy> TargetStrategyFactory::Create(int targetId, const GameTarget& target) const {
    const TargetStrategySetup setup{controller_, targetId, target.type, TotalProgress(target)};
    // Captures the local setup by reference, so it may be used only within this call.
    const auto bollard = [&](ScoreType scoreType, float scoreDelay) {
        return std::make_unique<BollardTargetStrategy>(setup, view_, scoreType, scoreDelay);
    };

    switch (target.type) {
        case TargetType::Ambulance:
        case TargetType::Taxi:
        case TargetType::Rally:
        case TargetType::Race: return std::make_unique<VehicleTargetStrategy>(setup);
        case TargetType::Train:
        case TargetType::Tram: return std::make_unique<RailTargetStrategy>(setup);
        case TargetType::Empty: return std::make_unique<EmptyTargetStrategy>(setup);
        case TargetType::Snow: return std::make_unique<SnowTargetStrategy>(setup, viewFactory_.CreateSnow(targetId));
        case TargetType::Grass: return std::make_unique<GrassTargetStrategy>(setup, viewFactory_.CreateGrass(targetId));
        case TargetType::Chopper: return std::make_unique<ChopperTargetStrategy>(setup, viewFactory_.CreateChopper());
        // Both plane kinds share one class, which picks its aircraft from the type in the setup;
        // the view created here has to be for that same type.
        case TargetType::SmallPlane:
            return std::make_unique<PlaneTargetStrategy>(setup, viewFactory_.CreateSmallPlane());
        case TargetType::BigPlane: return std::make_unique<PlaneTargetStrategy>(setup, viewFactory_.CreateBigPlane());
        case TargetType::Wreck: return bollard(ScoreType::WRECK, GameplayCarConfig::kWreckFinishDuration);
        case TargetType::Balloon: return bollard(ScoreType::BALLOON, GameplayCarConfig::kBalloonFinishDuration);
        // With a delay of zero the score text appears at once instead of waiting for an animation.
        case TargetType::Tire: return bollard(ScoreType::TIRE, 0.0f);
        case TargetType::Bin: return bollard(ScoreType::BIN, 0.0f);
        case TargetType::TowTruck: return std::make_unique<BatteryCarTargetStrategy>(setup);
        case TargetType::Blue:
        case TargetType::Green:
        case TargetType::Orange:
        case TargetType::Red:
        case TargetType::Violet:
        case TargetType::Yellow: return std::make_unique<ColorTargetStrategy>(setup, view_);
        // Named explicitly, with no default case, so a compiler can warn when a new type is not
        // handled.
        case TargetType::Unsupported: break;
    }
    // The target controller takes null as an unknown goal: it adds no strategy and from then on
    // never reports the level as complete.
    return nullptr;
}

}  // namespace Jastrel::Gameplay
