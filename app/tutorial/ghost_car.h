#pragma once

#include <functional>

#include "app/assets/contracts/i_animation_builder.h"
#include "app/common/contracts/i_application_services.h"
#include "app/game/contracts/i_game.h"

namespace Vantor {

/// `Car` is whatever comes next; the others also show their booster's effect.
enum class GhostCarType { Car, Joker, Clown, Police, Sprayer };

/// Shows what a tap on an arrow will do: a see-through car drives to where the real one would stop.
class MovePredictor {
public:
    /// `color` is the one that a joker or a sprayer will take.
    MovePredictor(IApplicationServices& services, IGame& game, Point ghostStep, GhostCarType type, FieldColor color);

    /// Sends the ghost off from its arrow, also when it is still on its way. Does nothing during a move, or once
    /// disposed.
    void Build();
    /// From now on it builds again `interval` seconds after each arrival, for as long as `condition` holds.
    void Repeat(std::function<bool()> condition, float interval);
    /// Takes the ghost away and never builds again.
    void Dispose();

private:
    std::string_view Asset() const;
    void ShowGhost(std::string_view prefab);
    void ShowSprite(std::string_view path) const;
    void Drive();
    void DrivePolice();
    void Arrive();
    void ShowEffect() const;
    void Destroy();
    float DestroyDelay() const;

    IApplicationServices& services_;
    IGame& game_;
    Point ghostStep_;
    Direction direction_;
    GhostCarType type_;
    FieldColor color_;
    Node ghost_;
    AnimationBuilderPtr policeAnimation_;
    std::function<bool()> repeatCondition_;
    float repeatInterval_ = 0;
    bool disposed_ = false;
    Lifetime showing_;
    Lifetime repeating_;
};

}  // namespace Vantor
