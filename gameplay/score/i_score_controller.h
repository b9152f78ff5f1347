#pragma once

#include <map>

#include "gameplay/board/life_cycle.h"
#include "gameplay/level/enums.h"
#include "gameplay/level/primitives.h"
#include "gameplay/score/score_buffers.h"

namespace Jastrel::Gameplay {

/// The level's score. Points of the running move are held apart and committed when the move finishes.
class IScoreController : public Destroyable {
public:
    /// Carries RealScore, after every addition.
    virtual Event<int>& OnPointsChanged() = 0;

    /// The points of finished moves.
    virtual int Score() const = 0;

    /// Score plus the points of the running move.
    virtual int RealScore() const = 0;

    /// RealScore by kind. A kind that was never added has no entry.
    virtual const std::map<ScoreType, int>& CollectedScore() const = 0;

    /// The number of runs matched in the move that finished last.
    virtual int LastCombo() const = 0;

    virtual const CarMultiplyBuffer& MatchCar() const = 0;
    virtual const CarRunBuffer& RunCar() const = 0;

    /// The fixed points of a kind, 0 when the score table has none.
    virtual int GetPoints(ScoreType type) const = 0;

    /// Commits the running move.
    virtual void Refresh() = 0;

    virtual void Add(ScoreType type) = 0;
    virtual void AddCarMatch(int matchCount) = 0;
    virtual void AddCarEscape() = 0;
    virtual void AddMultiple(ScoreType type, int count) = 0;
};

}  // namespace Jastrel::Gameplay
