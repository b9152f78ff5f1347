#pragma once

#include <functional>

#include "app/assets/contracts/i_animation_builder.h"
#include "app/game/contracts/i_game.h"

namespace Vantor {

class ICarAnimationService;
class CarTweenService;
class PrefabService;
class RxService;
class SpriteService;

/// `Car` is whatever comes next; the others also show their booster's effect.
enum class GhostCarType { Car, Joker, Clown, Police, Sprayer };

/// Shows what a tap on an arrow will do: a see-through car drives to where the real one would stop.
class MovePredictor {
public:
    /// What draws and drives the ghost.
    struct Peers {
        RxService& rx;
        PrefabService& prefabs;
        const SpriteService& sprites;
        CarTweenService& tweens;
        ICarAnimationService& effects;
    };

    /// `color` is the one that a joker or a sprayer will take.
    MovePredictor(Peers peers, IGame& game, Point ghostStep, GhostCarType type, FieldColor color);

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

    Peers peers_;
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
