/*
 * Declares the bar that shows the garage's progress and tells others how long its filling takes.
 * GameHud adds to FillDelay to time the next car in the ribbon.
 */
#pragma once

#include <deque>
#include <optional>

#include "app/game/contracts/i_game_hud.h"
#include "app/game/views/hud/i_game_hud_view.h"
#include "app/game/views/hud/orb_effect.h"
#include "app/game/views/hud/tip_panels.h"
#include "app/ui/bases/base_gui.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"

namespace Vantor {

/// Grows as each move's orb arrives, and opens when the garage hands out a booster.
class GarageBar final : public BaseGui, public IGarageBar, public IGameHudView {
public:
    GarageBar(IApplicationServices& services, IGameViewModel& viewModel, Node go);

    // Not just a switch: it rebinds the animator and empties the bar and its queue.
    void Show();
    void Init(IGame& game) override;
    void CleanupGame() override;
    void Reset() override;

    float FillDelay() const override;
    Vec3 GetGarageIconPosition() const override { return GetChild("Score/Garage").Position(); }
    // Moves on to the next waiting fill without an orb, and does nothing when none waits.
    void ForceProgressUpdate() override { UpdateProgress(); }
    Ref<Animator> ArrowAnimator() const { return GetChild<Animator>("HighlightArrowAnimator"); }

private:
    void OnProgressChanged(float progress);
    void ShowPointEffect();
    void UpdateProgress();
    void ExtraBoost(BoostType type);

    IApplicationServices& services_;
    Ref<Animator> animator_;
    Ref<Image> fillImage_;
    GarageTipPanel tip_;
    // Empty until the first Init, and replaced by each later one, since it is built for a
    // particular game.
    std::optional<OrbEffect> orbEffect_;
    std::deque<float> fillCache_;  // fills that wait for their orb, oldest first
    Tween filling_;
    Lifetime untilCleanup_;
};

}  // namespace Vantor
