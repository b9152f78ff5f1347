/*
 * Builds the blend and, on the screen canvas, two icon columns under one parent, and keeps the
 * settings mode that the start and end of a tutorial switch.
 */
#pragma once

#include "app/ui/blend.h"
#include "app/ui/contracts/i_car_view.h"

namespace Vantor {

class ServiceSlots;

/// The settings button and the free-booster icon belong to other families, and are found in the views' slots.
class CarOverlay final : public ICarView {
public:
    CarOverlay(PrefabService& prefabService, ILayers& layers, const ServiceSlots& views);

    IBlend& Blend() override { return blend_; }

    Node ContainersParent() const override { return containersParent_; }
    Node LeftIconContainer() const override { return leftIconContainer_; }
    Node RightIconContainer() const override { return rightIconContainer_; }
    void RebuildLeftContainerLayout() override;
    void RebuildRightContainerLayout() override;

    ISettingsRingButton& SettingsRingButton() override;
    IGameFreeBoostIcon& GameFreeBoostIcon() override;

    SettingsMode Mode() const override { return mode_; }
    void OnTutorialStarted() override;
    void OnTutorialFinished() override;

private:
    const ServiceSlots& views_;
    // Qualified, because the accessor `Blend()` hides the class name in here.
    Vantor::Blend blend_;
    // Stands before the two columns because members are initialised in this order, and both are
    // made under it.
    Node containersParent_;
    Node leftIconContainer_;
    Node rightIconContainer_;
    SettingsMode mode_ = SettingsMode::DEFAULT;
};

}  // namespace Vantor
