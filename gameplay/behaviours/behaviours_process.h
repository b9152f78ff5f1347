#pragma once

#include "gameplay/phases/i_process.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;

/// Attaches the behaviours that the level needs, and no others. Run it once the fields and the controllers exist, and
/// before the board seed is applied. The order of attachment is the order in which they hear of a match.
class BehavioursProcess final : public IProcess {
public:
    explicit BehavioursProcess(BoardControllerBase& controller) : controller_(controller) {}

    void Process() override;

private:
    void AttachStopsAndSleepers();

    BoardControllerBase& controller_;
};

}  // namespace Jastrel::Gameplay
