#pragma once

#include <memory>

#include "gameplay/targets/i_target_strategy.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
class IBoardViewBase;
class ITargetStrategyViewFactory;
struct GameTarget;

/// Needed only while the target controller is constructed; `controller` and `view` must outlive the strategies.
class TargetStrategyFactory {
public:
    TargetStrategyFactory(BoardControllerBase& controller, IBoardViewBase& view,
                          ITargetStrategyViewFactory& viewFactory)
        : controller_(controller), view_(view), viewFactory_(viewFactory) {}

    /// Null for a kind of goal that the game does not know.
    std::unique_ptr<ITargetStrategy> Create(int targetId, const GameTarget& target) const;

private:
    BoardControllerBase& controller_;
    IBoardViewBase& view_;
    ITargetStrategyViewFactory& viewFactory_;
};

}  // namespace Jastrel::Gameplay
