#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "gameplay/level/car.h"

namespace Vantor {

enum class LayerType;

/// The next car in its frame. The HUD's `CleanupGame` drops every delay and callback given here.
class IRibbonAnimator {
public:
    virtual ~IRibbonAnimator() = default;

    /// The next car is fully shown; until then the board takes no tap.
    virtual bool IsEnabled() const = 0;

    virtual void ShowCar(const Car& car) = 0;
    /// Only a car from the garage waits.
    virtual void ShowCarWithDelay(const Car& car, float seconds) = 0;
    virtual void ReplaceCar(const Car& car) = 0;
    virtual void HideCar() = 0;
    virtual void PlayDefaultAnimation(std::string_view asset) = 0;
    virtual void SetAnimatorTrigger(AnimatorKey trigger) = 0;
    virtual void SetMovesDescription(std::string_view text) = 0;

    /// The two halves of the announcement of extra moves.
    virtual void ExtraMoves(std::function<void()> onFinished) = 0;
    virtual void ExtraMovesEnd(std::function<void()> onFinished) = 0;
    /// Parades the cars from the last of the list to the first, ever faster, calling `onRushTurn` for each.
    virtual void PlayRush(std::vector<std::string> carAssets, std::function<void()> onRushTurn) = 0;
};

/// The counter of moves. It follows the game by itself; these only change what it shows.
class IMovesLeftAnimator {
public:
    virtual ~IMovesLeftAnimator() = default;

    virtual void SetMoves(std::string_view text) = 0;
    virtual void Decrease() = 0;
    virtual void AddExtraMove(std::function<void()> finish) = 0;
    virtual Vec3 GetMovesTextPosition() const = 0;
};

/// The next car and the moves left. Positions are in the world.
class IRibbonPanel {
public:
    virtual ~IRibbonPanel() = default;

    virtual Node Go() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    virtual IRibbonAnimator& Animator() = 0;
    virtual IMovesLeftAnimator& MovesLeftAnimator() = 0;

    /// Where a sent car sets off.
    virtual Vec3 CarPosition() const = 0;
    virtual Vec3 GetCarIconPosition() const = 0;
    /// The pill with the moves left.
    virtual Rect MovesArea() const = 0;

    virtual void SetLayerType(LayerType layer) = 0;
    /// Shows how many extra moves the level starts with.
    virtual void SetupBadge(int moves) = 0;
};

}  // namespace Vantor
