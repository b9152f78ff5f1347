/*
 * Drives the pointers of the tutorial: arrows on parts of the HUD, arrows on boosts, and one big
 * arrow above the popups. Both highlight classes remember the arrow they showed last, so hiding
 * needs no argument. The big arrow is made on demand and moved between canvases.
 */
#pragma once

#include <map>

#include "app/assets/prefab_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/game/contracts/i_game_hud.h"
#include "app/ui/contracts/i_layers.h"
#include "engine/animation/animator.h"

namespace Vantor {

class ArrowHighlight final : public IArrowHighlight {
public:
    explicit ArrowHighlight(std::map<GameViewElement, Ref<Animator>> animators) : animators_(std::move(animators)) {}

    /// Throws for the joker's button, whose arrow belongs to the boost panel.
    void ActivateOn(GameViewElement element) override {
        // `at` throws before `activeArrow_` changes, so a failed call leaves the previous arrow as
        // the one to hide.
        animators_.at(element)->SetTrigger("show");
        activeArrow_ = element;
    }

    // Before any activation this goes to the ribbon panel's arrow, so the map needs an entry for
    // that element.
    void HideLast() override { animators_.at(activeArrow_)->SetTrigger("hide"); }

private:
    std::map<GameViewElement, Ref<Animator>> animators_;
    GameViewElement activeArrow_ = GameViewElement::RibbonPanel;
};

class BoostArrowHighlight final : public IBoostArrowHighlight {
public:
    // A second call for the same type replaces its animator.
    void AddBoostArrow(BoostType type, Ref<Animator> animator) { arrowAnimators_[type] = std::move(animator); }

    void ActivateOn(BoostType type) override {
        // An unknown type is ignored and `lastArrow_` keeps its value. The check also keeps `[]`
        // from adding an empty entry.
        if (!arrowAnimators_.contains(type)) return;
        lastArrow_ = arrowAnimators_[type];
        lastArrow_->SetTrigger("show");
    }

    void HideArrow() override {
        if (lastArrow_) lastArrow_->SetTrigger("hide");
    }

private:
    std::map<BoostType, Ref<Animator>> arrowAnimators_;
    Ref<Animator> lastArrow_;
};

class TutorialHaze final : public ITutorialHaze {
public:
    TutorialHaze(IApplicationServices& services, ILayers& layers) : services_(services), layers_(layers) {}

    void Show() override {
        if (!arrowGo_) arrowGo_ = services_.PrefabService().GetActive({"TutorialArrowBig"}, layers_.GetPopupCanvas());
        // Needed for an arrow that already exists and was moved to the game canvas in the
        // meantime.
        arrowGo_.SetParent(layers_.GetPopupCanvas());
    }

    void HazeParentToGameCanvas() override {
        if (arrowGo_) arrowGo_.SetParent(layers_.GetGameCanvas());
    }

    /// The game canvas stays when the HUD goes, so the arrow must not be left on it.
    void Hide() {
        if (arrowGo_) arrowGo_.Destroy();
    }

private:
    IApplicationServices& services_;
    ILayers& layers_;
    Node arrowGo_;
};

}  // namespace Vantor
