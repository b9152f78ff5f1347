/*
 * Owns the strategies attached to it and stands in front of them as a single movable.
 */
#pragma once

#include <vector>

#include "gameplay/phases/rollers/i_special_move_controller.h"

namespace Jastrel::Gameplay {

class SpecialMoveController final : public ISpecialMoveController {
public:
    void AttachMoveStrategy(std::unique_ptr<IMovableStrategy> strategy) override;
    // Just sets the flag; a move already under way gets no signal from here.
    void SetLocked(bool locked) override { locked_ = locked; }

    void Init() override;
    bool Check() override;
    void Move() override;
    void Destroy() override;

private:
    std::vector<std::unique_ptr<IMovableStrategy>> moveControllers_;
    bool locked_ = false;
};

}  // namespace Jastrel::Gameplay
