#pragma once

#include <functional>
#include <memory>

namespace Jastrel::Gameplay {

class FieldModel;
class IHitAction;

/// Makes the hits that a road roller deals. Each action calls back once with the hit field when its animation is over,
/// and never inside the call that started the hit.
class IHitActionFactory {
public:
    using Callback = std::function<void(FieldModel&)>;

    virtual ~IHitActionFactory() = default;

    /// One action serves every car of a game, several of them at a time.
    virtual std::shared_ptr<IHitAction> CreateRoller(Callback callback) = 0;

    /// These serve one field each.
    virtual std::shared_ptr<IHitAction> CreateSmog(Callback completeAction) = 0;
    virtual std::shared_ptr<IHitAction> CreateStake(Callback completeAction) = 0;
};

}  // namespace Jastrel::Gameplay
