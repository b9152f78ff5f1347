#pragma once

#include <memory>

#include "gameplay/boosters/i_target_cleaner.h"

namespace Jastrel::Gameplay {

class BarrierBehaviour;
class MultiTileObstaclesBehaviour;
class TileModel;
struct GameSettings;

class TargetCleaner final : public ITargetCleaner {
public:
    void Init(BoardControllerBase& boardController) override;
    void CleanPosition(Point position) override;
    void CleanTarget(FieldModel* potentialTarget) override;

private:
    BoardControllerBase* board_ = nullptr;
    // Each is null on a level that has no such fields.
    MultiTileObstaclesBehaviour* obstacles_ = nullptr;
    BarrierBehaviour* barriers_ = nullptr;
};

/// For content in which boosters leave goals and obstacles alone.
class EmptyTargetCleaner final : public ITargetCleaner {
public:
    void Init(BoardControllerBase& /*boardController*/) override {}
    void CleanPosition(Point /*position*/) override {}
    void CleanTarget(FieldModel* /*potentialTarget*/) override {}
};

namespace TargetCleanerFactory {
std::unique_ptr<ITargetCleaner> Create(const GameSettings& settings);
}

/// Lets the goal with that id take its snow or its field off the tile. It must be a goal that boosters can clear.
void EscapeGoal(BoardControllerBase& board, int targetId, TileModel& tile);

}  // namespace Jastrel::Gameplay
