/*
 * Keeps at most one button per booster type and offers the row both as a boost panel and as a HUD
 * view. Calls that concern one booster look its button up by BoostType, and clicks leave through
 * an event that carries the type and a number. Init, CleanupGame and Reset bind the row to one
 * game at a time, and three separate lifetimes let groups of subscriptions end independently.
 */
#pragma once

#include <map>
#include <vector>

#include "app/game/contracts/i_boost_panel.h"
#include "app/game/views/hud/boost_button.h"
#include "app/game/views/hud/i_game_hud_view.h"
#include "app/game/views/hud/tip_panels.h"
#include "app/game/views/hud/tutorial_arrows.h"

namespace Vantor {

/// The row of boosters, in the order that the content gives them.
class BoostPanel final : public IBoostPanel, public IGameHudView {
public:
    BoostPanel(IApplicationServices& services, IGameViewModel& viewModel, Node go);

    void Init(IGame& game) override;
    void CleanupGame() override;
    void Reset() override;

    Event<BoostType, int>& OnClicked() override { return onClicked_; }
    void AddInteractiveCheck(LifetimeRef lifetime, std::function<bool()> check) override;

    void Show() override;
    void Hide() override;
    void Enable() override;
    void Disable() override;
    void Refresh() override;
    void SetAutoUpdateBoostCountTexts(bool value) override { autoUpdateBoostCountTexts_ = value; }
    void InitBoostBehaviour() override;

    BoostButton* GetButton(BoostType type) override;
    // Throws std::out_of_range for a type that has no button, as SetInfinite does. GetButton
    // returns a pointer instead, which a caller can test for null first.
    Vec2 GetPosition(BoostType type) const override { return buttons_.at(type).Go().Position(); }
    IBoostArrowHighlight& ArrowHighlights() override { return arrowHighlights_; }
    void IndicateBoost(BoostType type) override;
    void ChangeLayer(BoostType type, LayerType layer) override;
    void SetInfinite(BoostType type, bool value) override { buttons_.at(type).SetInfinite(value); }
    void SetIsFreeBoost(BoostType type, bool value) override;

private:
    struct InteractiveCheck {
        LifetimeRef lifetime;
        std::function<bool()> allows;
    };

    void AddButton(BoostType type, int place);
    void OnBoostClicked(BoostType type);
    void OnBoostCountChanged(BoostType type, int count);
    bool IsInteractive();

    IApplicationServices& services_;
    IGameViewModel& viewModel_;
    Node go_;
    BoostTipPanel tip_;
    BoostArrowHighlight arrowHighlights_;
    // Sorted by type, so walking the map need not follow the order on screen. Adding a button does
    // not move the others in memory.
    std::map<BoostType, BoostButton> buttons_;
    Event<BoostType, int> onClicked_;
    std::vector<InteractiveCheck> interactiveChecks_;
    bool autoUpdateBoostCountTexts_ = true;
    std::map<BoostType, int> dirtyBoosters_;
    IGame* game_ = nullptr;
    Lifetime whileShown_;
    Lifetime suggestions_;
    Lifetime untilCleanup_;
};

}  // namespace Vantor
