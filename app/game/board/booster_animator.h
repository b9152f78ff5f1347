#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/platform/geometry.h"
#include "gameplay/level/enums.h"

namespace Vantor {

class BoardView;
class FieldView;

/// Shows the boosters at work. The police car's run is a move like any other.
class BoosterAnimator {
public:
    explicit BoosterAnimator(BoardView& view) : view_(view) {}

    void PlaySelection(BoostType from, BoostType to) const;
    /// Of a joker or a tow truck.
    void ShowColorChange(FieldView& booster, float seconds) const;
    void ShowClownSplash(Point cell) const;

private:
    void PaintJoker(FieldView& joker, float seconds) const;
    void Spray(FieldView& truck) const;
    void SendBeam(Vec2 from, Vec2 to, FieldColor color) const;

    BoardView& view_;
};

}  // namespace Vantor
