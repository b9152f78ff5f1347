#pragma once

#include "gameplay/level/primitives.h"
#include "gameplay/phases/input_state.h"

namespace Jastrel::Gameplay {

class FieldModel;
struct Car;

/// Turns a press and a release on the same free arrow cell into the next car.
class ISpawnController {
public:
    virtual ~ISpawnController() = default;

    /// The car is about to be taken from the supply.
    virtual Event<PlayerInputType, Point>& OnBeforeSpawn() = 0;

    /// The car's field stands on the arrow cell; the move has not been charged yet.
    virtual Event<Point, FieldModel&, const Car&>& OnSpawn() = 0;

    /// The car has been handed to the move loop, or to its booster. The move itself is usually still running.
    virtual Event<Point, FieldModel&, const Car&>& OnSpawnMoveFinished() = 0;

    /// Does not check whether the board is busy or the game is over: that is for the caller.
    virtual void OnInput(InputState state, Point point, PlayerInputType type) = 0;

    virtual bool CheckIfFieldWasJustSpawned(const FieldModel& fieldModel) const = 0;

    virtual void Destroy() = 0;
};

}  // namespace Jastrel::Gameplay
