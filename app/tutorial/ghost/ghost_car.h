#pragma once

#include "app/contracts/assets/i_animation_builder.h"
#include "app/contracts/game/i_game.h"
#include "app/contracts/i_application_services.h"

namespace Vantor {

/// `Car` is whatever comes next; the others also show their booster's effect.
enum class GhostCarType { Car, Joker, Clown, Police, Sprayer };

/// Shows what a tap on an arrow will do: a see-through car drives to where the real one would stop.
class MovePredictor {
public:
    /// `color` is the one that a joker or a sprayer will take.
    MovePredictor(IApplicationServices& services, IGame& game, Point ghostStep, GhostCarType type, FieldColor color);

    /// Sends the ghost off from its arrow, also when it is still on its way. Does nothing during a move.
    void Build();
    void Destroy();

private:
    std::string_view Asset() const;
    void ShowGhost(std::string_view prefab);
    void ShowSprite(std::string_view path) const;
    void Drive();
    void DrivePolice();
    void Arrive();
    void ShowEffect() const;

    IApplicationServices& services_;
    IGame& game_;
    Point ghostStep_;
    Direction direction_;
    GhostCarType type_;
    FieldColor color_;
    Node ghost_;
    AnimationBuilderPtr policeAnimation_;
    Lifetime showing_;
};

}  // namespace Vantor
