#pragma once

#include <memory>
#include <vector>

namespace Jastrel::Gameplay {

class RollerMoveStrategy;

/// Moves what moves by itself once everything else on the board has come to rest: the road rollers.
class SpecialMoveController final {
public:
    SpecialMoveController();
    SpecialMoveController(const SpecialMoveController&) = delete;
    SpecialMoveController& operator=(const SpecialMoveController&) = delete;
    ~SpecialMoveController();

    /// Attach before the board starts.
    void AttachMoveStrategy(std::unique_ptr<RollerMoveStrategy> strategy);
    /// Nothing moves while locked.
    void SetLocked(bool locked) { locked_ = locked; }
    void Init();
    /// Whether there is something to move now.
    bool Check();
    void Move();
    void Destroy();

private:
    std::vector<std::unique_ptr<RollerMoveStrategy>> moveControllers_;
    bool locked_ = false;
};

}  // namespace Jastrel::Gameplay
