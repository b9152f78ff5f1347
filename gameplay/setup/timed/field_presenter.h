#pragma once

#include "gameplay/behaviours/i_hit.h"
#include "gameplay/phases/movers/i_move.h"
#include "gameplay/setup/timed/stage.h"

namespace Jastrel::Gameplay {

/// Answers a field's moves, hits and changes of colour with its mover and its hit reaction, and holds the board's lock
/// while they run. It stops listening when the field is destroyed; what has begun by then runs to its end.
class FieldPresenter {
public:
    FieldPresenter(Stage stage, FieldModel& field);

    const FieldModel& Field() const { return field_; }
    LifetimeRef Life() const { return stage_.board.Life(); }

private:
    Task<> Move(Point source, Point destination);
    Task<> Hit(int participantsCount, HitType type);
    Task<> HitObstacle(HitType type);
    Task<> ChangeColor();

    Stage stage_;
    FieldModel& field_;
    std::unique_ptr<IMove> mover_;
    std::unique_ptr<IHitBase> reaction_;
    Lifetime listening_;
};

}  // namespace Jastrel::Gameplay
