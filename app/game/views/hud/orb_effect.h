#pragma once

#include <functional>
#include <vector>

#include "app/game/contracts/i_game.h"
#include "engine/scene/node.h"
#include "gameplay/field/field_model.h"

namespace Vantor {

class IApplicationServices;

/// Flies an orb from each sent car to the left end of the garage bar, once the car has stopped.
class OrbEffect {
public:
    OrbEffect(IApplicationServices& services, IGame& game, Node target, std::function<void()> onTarget);

    /// A car that could not leave its arrow reports no move.
    void ShowEffectIfCarWasBlocked();
    /// Takes the orbs in flight away.
    void Dispose();

private:
    void ShowEffectFromField(const FieldModel& field);

    IApplicationServices& services_;
    IGame& game_;
    Node target_;
    std::function<void()> onTarget_;
    const FieldModel* lastSpawnedCar_ = nullptr;
    std::vector<Node> orbs_;
    Lifetime lifetime_;
};

}  // namespace Vantor
