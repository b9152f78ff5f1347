#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "gameplay/phases/move_order.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
class IBoardViewBase;

/// One kind of step of the move loop.
class IMovePhase {
public:
    virtual ~IMovePhase() = default;

    /// Whether the phase has work now. It leaves the cursor as it is: only `Run` moves it.
    virtual bool CanRun(const MoveDirection& direction) = 0;

    /// Starts the work. The loop goes on when the board's lock is released, or when the phase later calls `update`.
    /// The cursor lives as long as the phase.
    virtual void Run(MoveDirection& direction, const std::function<void()>& update) = 0;
};

}  // namespace Jastrel::Gameplay
