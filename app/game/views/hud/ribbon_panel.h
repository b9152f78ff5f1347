/*
 * Owns the ribbon's node and joins its two animators, one for the car frame and one for the move
 * counter, behind the panel's interface. The counter reports each number it shows to the frame's
 * animator, which keeps the word below in agreement.
 */
#pragma once

#include "app/assets/prefab_service.h"
#include "app/game/contracts/i_ribbon_panel.h"
#include "app/game/views/hud/i_game_hud_view.h"
#include "app/game/views/hud/moves_left_animator.h"
#include "app/game/views/hud/ribbon_animator.h"

namespace Vantor {

class IGameViewModel;

/// It has its object, on the game canvas, from its constructor until it goes, so it can be driven while hidden.
class RibbonPanel final : public IRibbonPanel, public IGameHudView {
public:
    static constexpr PrefabType kPrefab{"RibbonPanel"};

    RibbonPanel(IApplicationServices& services, IGameViewModel& viewModel);
    ~RibbonPanel() override;

    Node Go() const override { return go_; }
    void Show() override;
    // Only deactivates the node; subscriptions and pending delays go on.
    void Hide() override { go_.SetActive(false); }

    void Init(IGame& game) override;
    void CleanupGame() override;
    // Clears the frame but leaves the move count and the level's subscriptions.
    void Reset() override { animator_.Rebind(); }

    IRibbonAnimator& Animator() override { return animator_; }
    IMovesLeftAnimator& MovesLeftAnimator() override { return movesLeft_; }
    // Qualified because the method `Animator` hides the type's name inside this class;
    // `movesLeft_` is qualified for the same reason.
    Ref<Engine::Animator> ArrowAnimator() const { return component_->arrowAnimator; }

    Vec3 CarPosition() const override { return go_.Position(); }
    Vec3 GetCarIconPosition() const override { return component_->carAnchor.Position(); }
    Rect MovesArea() const override { return component_->movesLeft.WorldRect(); }
    void SetLayerType(LayerType layer) override;
    void SetupBadge(int moves) override;

private:
    IApplicationServices& services_;
    IGameViewModel& viewModel_;
    // Members are initialized in declaration order, and each one from here to `movesLeft_` uses
    // those before it.
    Node safeArea_;
    Node go_;
    Ref<RibbonPanelReferences> component_;
    RibbonAnimator animator_;
    Vantor::MovesLeftAnimator movesLeft_;
    Lifetime untilCleanup_;
};

}  // namespace Vantor
