#pragma once

#include <array>
#include <memory>
#include <vector>

#include "gameplay/level/enums.h"
#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
class BoardModel;
class FieldModel;
class TileModel;

/// The level's sign cells, which never change. Lists go column by column, each from the top.
class SignHelper final {
public:
    explicit SignHelper(const BoardModel& model);

    /// NONE for a cell without a sign and for a point outside the grid.
    Direction GetDirection(Point position) const;
    const std::vector<TileModel*>& GetTilesByDirection(Direction direction) const;
    const std::vector<TileModel*>& Signs() const { return signs_; }

private:
    const BoardModel& model_;
    std::array<std::vector<TileModel*>, 5> signModels_;  ///< by Direction value; none under NONE
    std::vector<TileModel*> signs_;
};

/// Drives on the vehicles that have stopped on signs, one direction after another. A run moves one direction's
/// vehicles at each release of the lock, until a whole round of directions finds none.
class SignController final {
public:
    SignController(BoardControllerBase& controller, std::unique_ptr<SignHelper> helper);

    /// The move loop waits while this is true.
    bool InProgress() const { return inProgress_; }
    /// Whether any vehicle on a sign can go.
    bool Check();
    void Move();
    Direction GetDirection(Point position) const { return helper_->GetDirection(position); }
    void Destroy() { run_.End(); }

private:
    void MoveOneByOne();
    bool MoveNextGroup();
    void EndRun();
    bool CanGo(const TileModel& sign) const;
    bool IsVehicle(const FieldModel& field) const;

    BoardControllerBase& controller_;
    std::unique_ptr<SignHelper> helper_;
    std::size_t direction_ = 0;  ///< index into the move order; a run goes on where the last one stopped
    std::vector<FieldModel*> group_;
    bool inProgress_ = false;
    Lifetime run_;
};

}  // namespace Jastrel::Gameplay
