#pragma once

#include <memory>
#include <vector>

#include "gameplay/phases/i_move_phase.h"

namespace Jastrel::Gameplay {

class IRailMoveHelperFactory;

/// The order of a move: cars, signs, matches, boosters, goals, rail and road vehicles, rollers.
class MovePhaseFactory final {
public:
    /// The phases keep no reference to either factory.
    explicit MovePhaseFactory(IRailMoveHelperFactory& factory) : factory_(factory) {}

    std::vector<std::unique_ptr<IMovePhase>> CreatePhasesInOrder(BoardControllerBase& controller, IBoardViewBase& view);

private:
    IRailMoveHelperFactory& factory_;
};

}  // namespace Jastrel::Gameplay
