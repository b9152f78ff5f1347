#pragma once

#include <functional>
#include <memory>

#include "app/common/contracts/primitives.h"
#include "app/game/contracts/i_game.h"

namespace Vantor {

/// The continue that the player took.
struct ContinueGameFlowConfig {
    std::shared_ptr<IGame> game;
    MoveSource moveSource = MoveSource::Paid;
    int moves = 0;
    bool addMovesBoostGameplay = false;  ///< a booster car came with it, to be shown once the moves are counted up
};

/// Asks for the offer to play on. Whoever shows it calls one of the two actions, once.
struct ShowPopupParameters {
    std::shared_ptr<IGame> game;
    std::function<void(const ContinueGameFlowConfig&)> onContinue;
    std::function<void()> onClose;  ///< loses the level
};

class IContinuesController {
public:
    virtual ~IContinuesController() = default;

    /// Seconds between running out of moves and the offer.
    static constexpr float kContinueDelay = 1.33f;

    virtual Event<const ShowPopupParameters&>& OnShowPopup() = 0;
    virtual bool CanContinue(const IGame& game) const = 0;
    virtual void ShowPopup(IGame& game, std::function<void()> onClose) = 0;
};

}  // namespace Vantor
