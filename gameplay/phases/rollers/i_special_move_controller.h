#pragma once

#include <memory>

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

class ISpecialMoveController : public IMovable {
public:
    /// Attach before the board starts.
    virtual void AttachMoveStrategy(std::unique_ptr<IMovableStrategy> strategy) = 0;

    /// Nothing moves while locked.
    virtual void SetLocked(bool locked) = 0;
};

}  // namespace Jastrel::Gameplay
