#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "gameplay/level/primitives.h"
#include "gameplay/phases/move_order.h"
#include "gameplay/phases/movers/i_hit_action_factory.h"
#include "gameplay/phases/movers/i_roller_move_strategy_animator.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
class ISleepBehaviour;
class SmogBehaviour;
class StakeBehaviour;
class TarpaulinBehaviour;

/// Once per tap, every roller that is neither asleep nor covered acts, one direction after another. It turns round if
/// its way is shut, flattens the car, smog or cones in front of it, and rolls on by one cell if that cell is empty.
class RollerMoveStrategy final {
public:
    RollerMoveStrategy(BoardControllerBase& controller, std::unique_ptr<IHitActionFactory> hitActionFactory,
                       std::unique_ptr<IRollerMoveStrategyAnimator> animator);

    /// The level's behaviours must have been attached.
    void Init();
    /// Whether there is something to move now.
    bool Check();

    /// Holds the lock until the last roller has acted.
    void Move();
    void Destroy();

private:
    struct Hit {
        FieldModel* roller = nullptr;
        std::shared_ptr<IHitAction> action;  ///< kept alive while it plays
    };

    void RunNextGroup();
    bool CountDone();
    void HandleRollerMovement(FieldModel& roller);
    bool ShouldTurn(const FieldModel& roller) const;
    void RotateRoller(FieldModel& roller);
    bool TryHit(FieldModel& roller);
    void HitCarField(FieldModel& car);
    void OnHitComplete(FieldModel& field);
    void RollIfFree(FieldModel& roller);
    IHitActionFactory::Callback HitCallback();

    BoardControllerBase& controller_;
    std::unique_ptr<IHitActionFactory> hitActionFactory_;
    std::unique_ptr<IRollerMoveStrategyAnimator> animator_;
    std::shared_ptr<IHitAction> hitAction_;

    /// Each is null on a level that has no such fields.
    SmogBehaviour* smog_ = nullptr;
    StakeBehaviour* stakes_ = nullptr;
    ISleepBehaviour* sleep_ = nullptr;
    TarpaulinBehaviour* tarpaulins_ = nullptr;

    /// In move order, by the direction that each roller faced before any of them turned.
    std::array<std::vector<FieldModel*>, MoveOrder::kOrder.size()> directionRollers_;
    std::size_t nextGroup_ = 0;
    std::size_t rollersActing_ = 0;
    std::unordered_map<const FieldModel*, Hit> hitModels_;  ///< by the field that is hit
    bool shouldUpdate_ = false;
    Lifetime lifetime_;
};

}  // namespace Jastrel::Gameplay
