/*
 * Lets a game run through its screen and HUD contracts without drawing them. EmptyGameScreens is
 * both the source of screens and the one screen it gives out, and it holds an EmptyGameHud that in
 * turn answers as its own panels. Completion callbacks run inside the call that receives them, so
 * game logic that waits for an animation goes on at once. Showing passes through the views' screen
 * manager, and hiding a shown screen ends the game in the play service.
 */
#pragma once

#include <stdexcept>

#include "app/contracts/hud/i_game_screens.h"
#include "app/contracts/play/i_play_service.h"
#include "app/contracts/ui/i_car_screens.h"
#include "app/contracts/ui/i_car_views.h"
#include "engine/scene/scene.h"

namespace Vantor {

/// Shows nothing round the board, and ends each of its animations at once. The pieces that only a tutorial or a
/// booster's popup would ask for are absent.
class EmptyGameHud final : public IGameHud,
                           IRibbonPanel,
                           IRibbonAnimator,
                           IMovesLeftAnimator,
                           IBoostPanel,
                           IObjectiveProgress {
public:
    Node Go() const override { return {}; }
    void Show() override {}
    void Hide() override {}
    void Init(IGame&) override {}
    void CleanupGame(IGame&) override {}
    void Reset() override {}

    // The panels are private bases, so the conversion from `*this` works only inside the class,
    // and callers reach each panel through its getter.
    IRibbonPanel& RibbonPanel() override { return *this; }
    IBoostPanel& BoostPanel() override { return *this; }
    IObjectiveProgress& ObjectiveProgress() override { return *this; }
    // The return type is a reference, which cannot say "none", so asking for this piece throws
    // instead.
    IGarageBar& GarageBar() override { Absent(); }
    IArrowHighlight& ArrowHighlight() override { Absent(); }
    ITutorialHaze& TutorialHaze() override { Absent(); }

    Rect GetGameRectAnchors() const override { return {{0, 0.15F}, {1, 0.77F}}; }
    // Runs the callback before returning. It must be set, since calling an empty std::function
    // throws std::bad_function_call; the same holds for the other completions below.
    void ShowBanner(std::function<void()> onComplete, const std::vector<GameTarget>&) override { onComplete(); }
    void ShowRushHourScoreFx(int, std::string_view, Vec2) override {}
    void ChangeLayer(GameViewElement, LayerType) override {}
    void ChangeSortingOrder(GameViewElement, int) override {}

private:
    // One fixed point answers for the car, its icon, the moves text and the targets, so that
    // effects still get a position to fly to.
    static constexpr Vec3 kAboveTheBoard{0, 7.3F, 0};
    // Marked noreturn so that getters with a reference result can consist of this call alone, with
    // no return statement.
    [[noreturn]] static void Absent() { throw std::logic_error("This build has no HUD"); }

    IRibbonAnimator& Animator() override { return *this; }
    IMovesLeftAnimator& MovesLeftAnimator() override { return *this; }
    Vec3 CarPosition() const override { return kAboveTheBoard; }
    Vec3 GetCarIconPosition() const override { return kAboveTheBoard; }
    void SetLayerType(LayerType) override {}
    void SetupBadge(int) override {}

    // A constant answer; no call in this class changes it.
    bool IsEnabled() const override { return true; }
    void ShowCar(const Car&) override {}
    void ShowCarWithDelay(const Car&, float) override {}
    void ReplaceCar(const Car&) override {}
    void HideCar() override {}
    void PlayDefaultAnimation(std::string_view) override {}
    void SetAnimatorTrigger(AnimatorKey) override {}
    void SetMovesDescription(std::string_view) override {}
    void ExtraMoves(std::function<void()> onFinished) override { onFinished(); }
    void ExtraMovesEnd(std::function<void()> onFinished) override { onFinished(); }
    void PlayRush(std::vector<std::string> carAssets, std::function<void()> onRushTurn) override {
        // Gives one turn for each car, all before returning: three assets make three calls, an
        // empty list makes none. The names themselves are not used.
        for (std::size_t cars = carAssets.size(); cars > 0; --cars) onRushTurn();
    }

    void SetMoves(std::string_view) override {}
    void Decrease() override {}
    void AddExtraMove(std::function<void()> finish) override { finish(); }
    Vec3 GetMovesTextPosition() const override { return kAboveTheBoard; }

    // Listeners can subscribe, but the class itself never raises the event. It is a member because
    // the caller gets a reference to it.
    Event<BoostType, int>& OnClicked() override { return onClicked_; }
    void AddInteractiveCheck(LifetimeRef, std::function<bool()>) override {}
    void Enable() override {}
    void Disable() override {}
    void Refresh() override {}
    void SetAutoUpdateBoostCountTexts(bool) override {}
    void InitBoostBehaviour() override {}
    // Callers have to check for null before they use a button.
    IBoostButton* GetButton(BoostType) override { return nullptr; }
    Vec2 GetPosition(BoostType) const override { return Vec2(0); }
    IBoostArrowHighlight& ArrowHighlights() override { Absent(); }
    void IndicateBoost(BoostType) override {}
    void ChangeLayer(BoostType, LayerType) override {}
    void SetInfinite(BoostType, bool) override {}
    void SetIsFreeBoost(BoostType, bool) override {}

    Vec3 TargetPosition(int) const override { return kAboveTheBoard; }
    std::string ProgressResult(int) const override { return {}; }

    Event<BoostType, int> onClicked_;
};

/// One bare screen for every kind of level.
class EmptyGameScreens final : public IGameScreens, public IGameScreen, public IScreen {
public:
    // Creates the node right away, so the views must already give access to their services and the
    // scene. The views are kept by reference and have to outlive this object.
    explicit EmptyGameScreens(ICarViews& views)
        : views_(views), go_(views.Services().GetScene().Create("GameScreen")) {}

    ICarView& CarView() override { return views_.CarView(); }
    IGameHud& Hud() override { return hud_; }
    // The argument is ignored; each of the Show…Game methods opens this same object.
    std::shared_ptr<IGameScreen> ShowGame(std::string_view) override { return Open(); }
    std::shared_ptr<IGameScreen> ShowRewardRushGame() override { return Open(); }
    std::shared_ptr<IGameScreen> ShowRewardRushExtendedGame() override { return Open(); }
    std::shared_ptr<IGameScreen> ShowTropicalAdventureGame() override { return Open(); }

private:
    std::shared_ptr<IGameScreen> Open() {
        // Sharing with an empty pointer gives one that points here but counts no owner. Dropping
        // its last copy does not delete the object, and holding a copy does not keep it alive.
        const std::shared_ptr<EmptyGameScreens> self(std::shared_ptr<void>(), this);  // the views own it
        views_.Screens().Manager().Show(self);
        return self;
    }

    IGameHud& Hud() const override { return hud_; }
    void Init(IPlayManager&) override {}
    void Quit() override {}

    Node Go() const override { return go_; }
    void SetGo(Node go) override { go_ = go; }
    bool IsShown() const override { return isShown_; }
    void Show() override { isShown_ = true; }
    void Hide() override {
        // The flag is cleared before EndGame runs, so if ending the game hides the screen again,
        // that second call does nothing. Hiding a screen that was not shown ends no game either.
        if (std::exchange(isShown_, false)) views_.Services().PlayService().EndGame();
    }
    void EnableButtons() override {}
    void DisableButtons() override {}
    // Hides nothing by itself and only names the popup that going back leads to.
    CarViewType Back() override { return CarViewType::QuitGamePopup; }
    void Destroy() override {}

    ICarViews& views_;
    Node go_;
    // Mutable because one of the two Hud overrides is const and still gives out a reference that
    // can be changed.
    mutable EmptyGameHud hud_;
    bool isShown_ = false;
};

}  // namespace Vantor
