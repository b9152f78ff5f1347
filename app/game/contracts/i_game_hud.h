#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/game/contracts/i_boost_panel.h"
#include "app/game/contracts/i_ribbon_panel.h"
#include "gameplay/level/game_settings.h"

namespace Vantor {

class IGame;

/// The pieces that a tutorial can lift above its dimming. `ScorePanel` is the garage bar.
enum class GameViewElement { RibbonPanel, ScorePanel, ObjectivesPanel, JokerBoostPanel };

class IObjectiveProgress {
public:
    virtual ~IObjectiveProgress() = default;

    /// Of the goal's icon, in the world. A goal without a slot of its own answers the last slot.
    virtual Vec3 TargetPosition(int targetId) const = 0;
};

class IGarageBar {
public:
    virtual ~IGarageBar() = default;

    /// Seconds from a move until its orb has reached the bar.
    virtual float FillDelay() const = 0;
    virtual Vec3 GetGarageIconPosition() const = 0;
    /// Starts on the next fill that is waiting.
    virtual void ForceProgressUpdate() = 0;
};

/// The small arrow beside a piece of the HUD.
class IArrowHighlight {
public:
    virtual ~IArrowHighlight() = default;

    virtual void ActivateOn(GameViewElement element) = 0;
    virtual void HideLast() = 0;
};

/// The big arrow that explains the next car.
class ITutorialHaze {
public:
    virtual ~ITutorialHaze() = default;

    virtual void Show() = 0;
    virtual void HazeParentToGameCanvas() = 0;
};

/// Everything round the board. It outlives the games: `Init`, play, `CleanupGame`, `Reset`, and again.
class IGameHud {
public:
    virtual ~IGameHud() = default;

    virtual Node Go() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    /// After `IGame::Init`, before the intro.
    virtual void Init(IGame& game) = 0;
    /// Before the game is destroyed; also for a game that never got as far as `Init`.
    virtual void CleanupGame(IGame& game) = 0;
    virtual void Reset() = 0;

    virtual IRibbonPanel& RibbonPanel() = 0;
    virtual IBoostPanel& BoostPanel() = 0;
    virtual IGarageBar& GarageBar() = 0;
    virtual IObjectiveProgress& ObjectiveProgress() = 0;
    virtual IArrowHighlight& ArrowHighlight() = 0;
    virtual ITutorialHaze& TutorialHaze() = 0;

    /// The area left for the board, in fractions of the screen.
    virtual Rect GetGameRectAnchors() const = 0;
    /// The panels round the board that are showing, each as a box of the world: the goals, the score with the
    /// garage, the boosters, and the moves left.
    virtual std::vector<Rect> PanelAreas() const = 0;

    /// Announces the goals. With none to announce it completes at once; it never does once the game is destroyed.
    virtual void ShowBanner(std::function<void()> onComplete, const std::vector<GameTarget>& targets) = 0;
    virtual void ShowRushHourScoreFx(int score, std::string_view color, Vec2 position) = 0;

    virtual void ChangeLayer(GameViewElement element, LayerType layer) = 0;
};

}  // namespace Vantor
