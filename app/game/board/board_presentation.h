#pragma once

#include "app/contracts/primitives.h"
#include "gameplay/setup/game_presentation.h"

namespace Vantor {

class BoardView;

/// Hands each thing that the rules want shown to the part of the board view that shows it.
class BoardPresentation final : public GamePresentation {
public:
    /// The view has no game yet.
    explicit BoardPresentation(BoardView& view) : view_(view) {}

    // The view's own steps, for the parts.
    void Init() {}
    void Update(float /*deltaTime*/) {}
    /// The view's lifetime has ended; its nodes are still there.
    void Destroy() {}

    void ShowField(FieldModel& field) override;
    void ShowMove(FieldModel& field, const FieldMove& move) override;
    void ShowOutlineCrossed(FieldModel& field) override;
    void ShowRailExit(FieldModel& locomotive, float seconds) override;
    void ShowNextCar(const Car& car) override;
    void ShowPoints(int points, std::string_view color, Point cell, float delay) override;

private:
    BoardView& view_;
};

}  // namespace Vantor
