/*
 * Declares the HUD that owns its panels by value and gives the rest of the game access to them
 * through interfaces. One HUD can serve several games in turn: Init starts a game and CleanupGame
 * must end it before the next Init, or the subscriptions would double. The panels live exactly as
 * long as the HUD, so references to them must not outlive it.
 */
#pragma once

#include <array>
#include <optional>

#include "app/assets/prefab_service.h"
#include "app/game/contracts/i_game_hud.h"
#include "app/game/views/hud/boost_panel.h"
#include "app/game/views/hud/garage_bar.h"
#include "app/game/views/hud/hud_effects.h"
#include "app/game/views/hud/objective_progress.h"
#include "app/game/views/hud/ribbon_panel.h"
#include "app/game/views/hud/star_bar.h"
#include "app/game/views/hud/tutorial_arrows.h"
#include "app/ui/bases/base_gui.h"

namespace Vantor {

class GameHud final : public BaseGui, public IGameHud {
public:
    static constexpr PrefabType kPrefab{.prefab = "GameView", .poolable = true};
    /// The references of the panels that have them.
    static void BindParts(Node go);

    GameHud(IApplicationServices& services, IGameViewModel& viewModel);

    Node Go() const override { return BaseGui::Go(); }
    void Show() override;
    void Hide() override;

    void Init(IGame& game) override;
    void CleanupGame(IGame& game) override;
    void Reset() override;

    IRibbonPanel& RibbonPanel() override { return ribbonPanel_; }
    IBoostPanel& BoostPanel() override { return boostPanel_; }
    IGarageBar& GarageBar() override { return garageBar_; }
    IObjectiveProgress& ObjectiveProgress() override { return objectiveProgress_; }
    IArrowHighlight& ArrowHighlight() override { return arrowHighlight_; }
    ITutorialHaze& TutorialHaze() override { return tutorialHaze_; }

    Rect GetGameRectAnchors() const override;
    std::vector<Rect> PanelAreas() const override;
    void ShowBanner(std::function<void()> onComplete, const std::vector<GameTarget>& targets) override;
    void ShowRushHourScoreFx(int score, std::string_view color, Vec2 position) override;
    void ChangeLayer(GameViewElement element, LayerType layer) override;

private:
    Node CreateGameObject();
    // The pointers lead to members of this object, and nobody has to delete them.
    std::array<IGameHudView*, 6> Views();
    Ref<Canvas> CanvasOf(GameViewElement element);
    void PutBack(Canvas& canvas);

    void FollowCars(IGame& game);
    void ShowCarOfNextMove();

    IApplicationServices& services_;
    IGameViewModel& viewModel_;
    // Must stay ahead of the panels, because its initializer creates the node from which they take
    // their children.
    Node targetBox_;
    // The full name is needed because the accessor RibbonPanel() hides the type of the same name
    // inside this class; the same goes for the members below that are written this way.
    Vantor::RibbonPanel ribbonPanel_;
    Vantor::GarageBar garageBar_;
    StarBar starBar_;
    Vantor::BoostPanel boostPanel_;
    Vantor::ObjectiveProgress objectiveProgress_;
    // Built from the arrow animators of three panels, so it has to be declared after them.
    Vantor::ArrowHighlight arrowHighlight_;
    Vantor::TutorialHaze tutorialHaze_;
    HudEffects effects_;

    std::optional<Car> nextCar_;  // as the board view last announced it
    // True from just before a spawn until the move finishes.
    bool moveIsRunning_ = false;
    Lifetime untilCleanup_;
};

}  // namespace Vantor
