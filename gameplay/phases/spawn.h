#pragma once

// A tap on an arrow: the car that comes next, and the spawn that puts it on the board.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "gameplay/level/board_data.h"
#include "gameplay/level/car.h"
#include "gameplay/phases/i_spawn_controller.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
class RandomNumbers;

/// The car supply: decides which car the next tap sends in. Bonus cars go first, then the level's shuffled queue.
class ColorController final {
public:
    /// The board's random source must be set: the supply shares it with the rest of the game.
    explicit ColorController(BoardControllerBase& controller);
    ~ColorController();

    /// A supply that would serve the same cars next, drawing from a random source of its own.
    std::unique_ptr<ColorController> Copy() const;

    /// A stack: the last element is served first.
    const std::vector<Car>& BonusCars() const { return bonusCars_; }
    void SetBonusCars(std::vector<Car> cars) { bonusCars_ = std::move(cars); }

    /// `predeterminedColors` are car ids, served in the order given before any queued car.
    void Init(std::span<const CarRandom> randomnessPool, std::span<const int> predeterminedColors);
    /// Consumes the car that GetCar answers.
    void DequeueCar();
    /// The next car. Asking is part of the game: it drops cars whose colour has left the board and may draw from the
    /// board's random source, so a replay has to ask at the same moments.
    Car GetCar();
    /// A car drawn from the level's pool, every entry being equally likely whatever its count.
    Car GetRandomCar();
    /// A car drawn from the colours that are on the board.
    Car FindRandomCar();
    Car AddBonusCar(BoostType boostType, BoostSource source);
    /// An unknown id gives a colourless car that looks like a joker.
    Car GetCarById(int carId) const;
    void ClearBonusCars(FieldColor color);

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

class BoardControllerBase;

/// Plays as it is; the app's subclass adds the arrow's marker, the sounds and the car's flight to the board.
class SpawnControllerBase : public ISpawnController {
public:
    explicit SpawnControllerBase(BoardControllerBase& controller);

    Event<PlayerInputType, Point>& OnBeforeSpawn() override { return onBeforeSpawn_; }
    Event<Point, FieldModel&, const Car&>& OnSpawn() override { return onSpawn_; }
    Event<Point, FieldModel&, const Car&>& OnSpawnMoveFinished() override { return onSpawnMoveFinished_; }
    void OnInput(InputState state, Point point, PlayerInputType type) override;
    bool CheckIfFieldWasJustSpawned(const FieldModel& fieldModel) const override;
    void Destroy() override;

    /// An arrow cell that is empty and that no tutorial has blocked.
    bool CanSpawnAt(Point point) const;

    /// Null before the first spawn.
    FieldModel* SpawnedField() const { return spawnedField_; }

    LifetimeRef Life() const { return lifetime_; }

protected:
    virtual void OnTileRemembered(Point /*point*/) {}

    /// Also called when no cell was remembered.
    virtual void OnTileForgotten() {}

    /// Must call `continuation` exactly once: the car has already left the supply. Calling it after the game has ended
    /// does nothing.
    virtual void BeforeCreateField(std::function<void()> continuation) { continuation(); }

    virtual void AfterCarMoveQueued() {}

    Point PointToSpawn() const { return pointToSpawn_; }
    const Car& CarToSpawn() const { return carToSpawn_; }

private:
    bool IsOpenArrow(Point point) const;
    void OnTilePressed(Point point);
    void OnTileReleased(Point point, PlayerInputType type);
    void ForgetTile();
    void StartSpawnWorkflow(Point point, PlayerInputType type);
    Task<> ContinueSpawnWorkflow();
    FieldModel& CreateCarField();

    BoardControllerBase& controller_;
    std::optional<Point> lastHitPoint_;
    Point pointToSpawn_;
    Car carToSpawn_;
    FieldModel* spawnedField_ = nullptr;
    Event<PlayerInputType, Point> onBeforeSpawn_;
    Event<Point, FieldModel&, const Car&> onSpawn_;
    Event<Point, FieldModel&, const Car&> onSpawnMoveFinished_;
    Lifetime lifetime_;
};

}  // namespace Jastrel::Gameplay
