#pragma once

#include <span>
#include <vector>

#include "gameplay/level/car.h"

namespace Jastrel::Gameplay {

class FieldModel;
struct CarRandom;

/// The car supply: decides which car the next tap sends in. Bonus cars go first, then the level's shuffled queue.
class IColorController {
public:
    virtual ~IColorController() = default;

    /// A stack: the last element is served first.
    virtual const std::vector<Car>& BonusCars() const = 0;
    virtual void SetBonusCars(std::vector<Car> cars) = 0;

    /// `predeterminedColors` are car ids, served in the order given before any queued car.
    virtual void Init(std::span<const CarRandom> randomnessPool, std::span<const int> predeterminedColors) = 0;

    /// Consumes the car that GetCar answers.
    virtual void DequeueCar() = 0;

    /// The next car. Asking is part of the game: it drops cars whose colour has left the board and may draw from the
    /// board's random source, so a replay has to ask at the same moments.
    virtual Car GetCar() = 0;

    /// A car drawn from the level's pool, every entry being equally likely whatever its count.
    virtual Car GetRandomCar() = 0;

    /// A car drawn from the colours that are on the board.
    virtual Car FindRandomCar() = 0;

    virtual Car AddBonusCar(BoostType boostType, BoostSource source) = 0;

    /// An unknown id gives a colourless car that looks like a joker.
    virtual Car GetCarById(int carId) const = 0;

    virtual void ClearBonusCars(FieldColor color) = 0;
};

}  // namespace Jastrel::Gameplay
