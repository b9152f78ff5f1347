#pragma once

#include "gameplay/phases/car_move.h"

namespace Jastrel::Gameplay {

class Locker;

/// Trains, trams, wagons, rally and race cars. They ignore signs, and their strategy sees to their leaving.
class PathVehicleMove final : public CarMove {
public:
    using CarMove::CarMove;

private:
    Task<> AnimateMove(Point source, Point destination) override;
};

/// A police car never stays on the board.
class PoliceMove final : public CarMove {
public:
    using CarMove::CarMove;

private:
    void OnRegularMoveEnded() override;
};

/// A roller ignores signs and never escapes.
class RollerMove final : public CarMove {
public:
    using CarMove::CarMove;

private:
    Task<> AnimateMove(Point source, Point destination) override;
};

/// Clears the snow of every cell it enters, as soon as it sets off.
class SnowPlowMove final : public CarMove {
public:
    using CarMove::CarMove;

private:
    Task<> AnimateMove(Point source, Point destination) override;
};

/// A taxi counts and scores when it parks on a cell of its own goal. One that slides off the board is simply gone.
class TaxiMove final : public CarMove {
public:
    TaxiMove(BoardControllerBase& controller, Locker& locker, FieldModel& model,
             std::unique_ptr<IMoveAnimatorBase> animator);

private:
    Task<> AnimateMove(Point source, Point destination) override;
    void OnEscapeStarted() override {}
    void OnEscapeEnded() override;

    bool IsOwnParking(Point position) const;

    Locker& locker_;
    bool isParking_ = false;
};

}  // namespace Jastrel::Gameplay
