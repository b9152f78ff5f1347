#pragma once

#include <memory>
#include <vector>

namespace Jastrel::Gameplay {

/// Something that moves by itself once everything else on the board has come to rest.
class IMovable {
public:
    virtual ~IMovable() = default;

    virtual void Init() = 0;
    /// Whether there is something to move now.
    virtual bool Check() = 0;
    virtual void Move() = 0;
    virtual void Destroy() = 0;
};

class IMovableStrategy : public IMovable {
public:
    /// The lowest goes first.
    virtual int Priority() const = 0;
};

/// Moves what moves by itself, the road rollers, lowest priority first.
class SpecialMoveController final {
public:
    /// Attach before the board starts.
    void AttachMoveStrategy(std::unique_ptr<IMovableStrategy> strategy);
    /// Nothing moves while locked.
    void SetLocked(bool locked) { locked_ = locked; }
    void Init();
    /// Whether there is something to move now.
    bool Check();
    void Move();
    void Destroy();

private:
    std::vector<std::unique_ptr<IMovableStrategy>> moveControllers_;
    bool locked_ = false;
};

}  // namespace Jastrel::Gameplay
