#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gameplay/level/board_data.h"
#include "gameplay/phases/i_process.h"
#include "shared/random.h"

/// The steps that give the cars marked RANDOM_COLOR and RANDOM_DIRECTION their colours and directions. They go through
/// the fields in the board's order, and the same seed always gives the same layout.
namespace Jastrel::Gameplay {

class BoardControllerBase;
class FieldModel;

/// Runs the steps that the board seed calls for. Throws for a bad seed, before any field has changed.
void ApplyBoardSeed(BoardControllerBase& controller, const CarRandomness& pools, std::string_view seed);

/// Takes both from a layout seed, also for a car that is random in only one of them. It does not avoid matches.
class CarColorAndDirectionProcess final : public IProcess {
public:
    CarColorAndDirectionProcess(BoardControllerBase& controller, std::string seed);

    void Process() override;

private:
    BoardControllerBase& controller_;
    std::string seed_;
};

/// Gives each car the first colour that makes no match: from the start pool while it lasts, else from the regular
/// pool, else from all six.
class RandomizeColorProcess final : public IProcess {
public:
    RandomizeColorProcess(const CarRandomness& pools, BoardControllerBase& controller, int seed);

    void Process() override;

private:
    using Pool = std::vector<CarRandom>;

    void ChooseCar(FieldModel& field);
    Pool::iterator ShuffleAndTry(Pool& pool, FieldModel& field);
    bool TryCar(FieldModel& field, int carId);

    BoardControllerBase& controller_;
    VantRandom random_;
    Pool startPool_;
    Pool regularPool_;
};

/// Points each car at a taken neighbouring cell, so that it stays put. A car that cannot move anyway faces any way.
class RandomizeDirectionProcess final : public IProcess {
public:
    RandomizeDirectionProcess(BoardControllerBase& controller, int seed);

    void Process() override;

private:
    Direction ChooseDirection(const FieldModel& field);
    Point ChooseNeighbour(Point position);

    BoardControllerBase& controller_;
    VantRandom random_;
};

}  // namespace Jastrel::Gameplay
