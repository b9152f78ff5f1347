#pragma once

#include "app/game/contracts/level_start.h"

namespace Vantor {

class ICarServices;

class StartManager final : public IStartManager {
public:
    explicit StartManager(ICarServices& services) : services_(services) {}

    void CallStart(std::shared_ptr<Board> board, GameType gameType, int extraMoves) override;

private:
    ICarServices& services_;
};

}  // namespace Vantor
