#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/animation/tween.h"
#include "gameplay/setup/game_presentation.h"

namespace Vantor {

class BoardView;
class FieldView;
class SoundClip;

/// Drives one field's node from cell to cell in the time that the rules allow, with its dust, its rocking and the
/// sounds that are the vehicle's own.
class MoveAnimator {
public:
    MoveAnimator(BoardView& board, FieldView& field) : board_(board), field_(field) {}

    void Animate(const FieldMove& move);
    /// Ends a move that is still running at its destination.
    void Finish() { tween_.Complete(); }
    /// Ends it where it is.
    void Stop();

private:
    Curve CurveOf(const FieldMove& move) const;
    void Advance(float progress);
    void AddFlourishes();
    void TrailSmoke(Vec2 position);
    void PlayExitDust() const;
    void PlaySmoke(Vec2 position, float size) const;
    void PlayRollerDust() const;
    void Brake() const;
    void CheckSign();
    void PlayGoalSound() const;
    void StartEngine();
    void StopEngine();

    BoardView& board_;
    FieldView& field_;
    FieldMove move_;
    Direction heading_ = Direction::NONE;
    Vec2 lastPuff_{0};
    bool wasSignChecked_ = false;
    SoundClip* engine_ = nullptr;
    Tween tween_;
};

}  // namespace Vantor
