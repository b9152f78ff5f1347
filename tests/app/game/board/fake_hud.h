/*
 * Stands in for the HUD in board tests, with fixed places for the car and the goals and an
 * exception for whatever else is asked. A board that begins to lean on another part of the HUD
 * thus fails its test at that call instead of running on with a made-up value.
 */
#pragma once

#include <stdexcept>

#include "app/game/contracts/i_game_hud.h"

namespace Vantor {

/// Knows where the next car and the goals are shown, which is all that a board asks of its HUD.
struct FakeHud final : IGameHud, IRibbonPanel, IObjectiveProgress {
    static constexpr Vec3 kCar{0, 7.3F, 0};
    static constexpr Vec3 kGoal{-3.8F, 7.5F, 0};

    Vec3 CarPosition() const override { return kCar; }
    Vec3 GetCarIconPosition() const override { return kCar; }
    Rect MovesArea() const override { return {}; }
    // The index is ignored, so all goals share one place.
    Vec3 TargetPosition(int) const override { return kGoal; }
    // The object plays these two panels itself, so the references stay good for as long as the HUD
    // does.
    IRibbonPanel& RibbonPanel() override { return *this; }
    IObjectiveProgress& ObjectiveProgress() override { return *this; }

    // Being marked as not returning lets the overrides below have a result type, even a reference,
    // without a return statement.
    [[noreturn]] static void Absent() { throw std::logic_error("The board should not need this of the HUD"); }
    Node Go() const override { Absent(); }
    void Show() override { Absent(); }
    void Hide() override { Absent(); }
    void Init(IGame&) override { Absent(); }
    void CleanupGame(IGame&) override { Absent(); }
    void Reset() override { Absent(); }
    IBoostPanel& BoostPanel() override { Absent(); }
    IGarageBar& GarageBar() override { Absent(); }
    IArrowHighlight& ArrowHighlight() override { Absent(); }
    ITutorialHaze& TutorialHaze() override { Absent(); }
    Rect GetGameRectAnchors() const override { Absent(); }
    std::vector<Rect> PanelAreas() const override { Absent(); }
    void ShowBanner(std::function<void()>, const std::vector<GameTarget>&) override { Absent(); }
    void ShowRushHourScoreFx(int, std::string_view, Vec2) override { Absent(); }
    void ChangeLayer(GameViewElement, LayerType) override { Absent(); }
    IRibbonAnimator& Animator() override { Absent(); }
    IMovesLeftAnimator& MovesLeftAnimator() override { Absent(); }
    void SetLayerType(LayerType) override { Absent(); }
    void SetupBadge(int) override { Absent(); }
};

}  // namespace Vantor
