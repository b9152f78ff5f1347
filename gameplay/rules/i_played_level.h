#pragma once

#include "gameplay/board/finder_module.h"
#include "gameplay/board/modules.h"
#include "gameplay/field/board_model.h"
#include "gameplay/level/game_settings.h"
#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

class EscapeController;
class BehaviourController;
class ColorController;
class IMoveController;
class IScoreController;
class ISpawnController;
class ITargetController;
class MatchController;
class MovesLeftController;
class TileCleaner;

/// One played level as the game around the board sees it: its grid, its moves, score and goals, how it ends, and the
/// rules whose events the screens follow. The board plays it; what builds or drives the rules takes the board itself.
class IPlayedLevel {
public:
    virtual ~IPlayedLevel() = default;

    /// Ends when the board is destroyed.
    virtual LifetimeRef Life() const = 0;
    virtual const GameSettings& Settings() const = 0;
    virtual const BoardModel& Model() const = 0;

    /// Outside the grid there is no tile and no field.
    virtual TileModel* GetTile(Point point) const = 0;
    TileModel* GetTile(int x, int y) const { return GetTile({x, y}); }
    virtual FieldModel* GetField(Point point) const = 0;
    FieldModel* GetField(int x, int y) const { return GetField({x, y}); }
    /// No tile, or one that is blocked by something other than a barrier.
    virtual bool IsTileOutsideBoard(Point point) const = 0;

    virtual Gameplay::FinderModule& FinderModule() = 0;
    virtual const Gameplay::FinderModule& FinderModule() const = 0;
    virtual Gameplay::BlockedModule& BlockedModule() = 0;
    virtual const Gameplay::ArrowModule& ArrowModule() const = 0;
    virtual const Gameplay::BoundsModule& BoundsModule() const = 0;

    virtual Gameplay::MovesLeftController& MovesLeftController() const = 0;
    virtual IScoreController& ScoreController() const = 0;
    virtual ITargetController& TargetController() const = 0;
    virtual Gameplay::ColorController& ColorController() const = 0;
    virtual ISpawnController& SpawnController() const = 0;
    virtual IMoveController& MoveController() const = 0;
    virtual Gameplay::MatchController& MatchController() const = 0;
    virtual Gameplay::BehaviourController& BehaviourController() const = 0;
    virtual Gameplay::TileCleaner& TileCleaner() const = 0;
    virtual Gameplay::EscapeController& EscapeController() const = 0;

    /// Raised by a field's view when the animation of its move has ended.
    virtual Event<FieldModel&>& OnFieldMoved() = 0;

    /// True for a win.
    virtual Event<bool>& OnCompleted() = 0;
    virtual Event<>& OnOutOfMoves() = 0;
    /// Ends the game if its goals are complete, no arrow is free or no move is left.
    virtual void FinishIfShould() = 0;
};

}  // namespace Jastrel::Gameplay
