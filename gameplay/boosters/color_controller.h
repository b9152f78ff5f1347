#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "gameplay/boosters/i_color_controller.h"
#include "gameplay/level/board_data.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
class RandomNumbers;

class ColorController final : public IColorController {
public:
    /// The board's random source must be set: the supply shares it with the rest of the game.
    explicit ColorController(BoardControllerBase& controller);
    ~ColorController() override;

    /// A supply that would serve the same cars next, drawing from a random source of its own.
    std::unique_ptr<ColorController> Copy() const;

    const std::vector<Car>& BonusCars() const override { return bonusCars_; }
    void SetBonusCars(std::vector<Car> cars) override { bonusCars_ = std::move(cars); }

    void Init(std::span<const CarRandom> randomnessPool, std::span<const int> predeterminedColors) override;
    void DequeueCar() override;
    Car GetCar() override;
    Car GetRandomCar() override;
    Car FindRandomCar() override;
    Car AddBonusCar(BoostType boostType, BoostSource source) override;
    Car GetCarById(int carId) const override;
    void ClearBonusCars(FieldColor color) override;

private:
    void FillQueue();
    Car FindNextCar();
    bool IsOnBoard(const Car& car) const;

    BoardControllerBase& controller_;
    std::unique_ptr<RandomNumbers> copiedRandom_;
    RandomNumbers* randomNumbers_;
    std::vector<CarRandom> randomCarsPool_;
    std::vector<Car> bonusCars_;
    std::vector<int> queueOfCarsToPull_;
    std::optional<Car> nextCar_;
    std::vector<int> tmpCarIds_;  // a member only to spare FindRandomCar an allocation
};

}  // namespace Jastrel::Gameplay
