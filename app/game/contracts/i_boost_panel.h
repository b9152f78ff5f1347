#pragma once

#include <functional>

#include "app/common/contracts/primitives.h"
#include "engine/scene/node.h"
#include "gameplay/level/enums.h"

namespace Vantor {

enum class LayerType;

class IBoostButton {
public:
    virtual ~IBoostButton() = default;

    virtual Node Go() const = 0;
    /// These change the number shown, not the stock.
    virtual void SetBoostCount(int count) = 0;
    virtual void PlayBoostCount(int count) = 0;
    virtual void PlayJumpAnimation() = 0;
};

class IBoostArrowHighlight {
public:
    virtual ~IBoostArrowHighlight() = default;

    virtual void ActivateOn(BoostType type) = 0;
    virtual void HideArrow() = 0;
};

class IBoostPanel {
public:
    virtual ~IBoostPanel() = default;

    /// A booster's button was tapped; carries the player's stock of it.
    virtual Event<BoostType, int>& OnClicked() = 0;
    /// While `lifetime` lasts, the panel asks `check` before it takes a tap. Of several checks, only the newest is
    /// asked.
    virtual void AddInteractiveCheck(LifetimeRef lifetime, std::function<bool()> check) = 0;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void Refresh() = 0;
    /// Off while a popup flies boosters to their buttons and counts them up itself.
    virtual void SetAutoUpdateBoostCountTexts(bool value) = 0;
    /// Follows the game's advice on boosters, if it has some.
    virtual void InitBoostBehaviour() = 0;

    /// Null for a booster that the panel does not hold.
    virtual IBoostButton* GetButton(BoostType type) = 0;
    /// Of its button, in the world.
    virtual Vec2 GetPosition(BoostType type) const = 0;
    virtual IBoostArrowHighlight& ArrowHighlights() = 0;
    virtual void IndicateBoost(BoostType type) = 0;
    virtual void ChangeLayer(BoostType type, LayerType layer) = 0;
    /// These change the button's look only.
    virtual void SetInfinite(BoostType type, bool value) = 0;
    virtual void SetIsFreeBoost(BoostType type, bool value) = 0;
};

}  // namespace Vantor
