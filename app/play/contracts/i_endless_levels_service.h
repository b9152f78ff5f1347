#pragma once

#include <memory>

#include "app/common/contracts/primitives.h"
#include "gameplay/level/board.h"

namespace Vantor {

class IGame;

/// The cycle of boards beyond the map's last level. The grand prix plays the same cycle and shares its progress.
class IEndlessLevelsService {
public:
    virtual ~IEndlessLevelsService() = default;

    virtual bool IsActive() const = 0;
    /// The one to play next; null when the content lists none.
    virtual std::shared_ptr<Jastrel::Gameplay::Board> Board() const = 0;
    /// Endless levels won.
    virtual int Progress() const = 0;

    /// Does nothing while inactive or without a board.
    virtual void Play(int freeMoves) = 0;
    virtual void Won(const IGame& game) = 0;
};

}  // namespace Vantor
