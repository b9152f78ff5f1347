/*
 * A dimming layer behind the popups, which shares its canvas order with whoever sorts them and can
 * be told to ignore that sorting for a while.
 */
#pragma once

#include "app/ui/contracts/i_blend.h"
#include "engine/animation/tween.h"

namespace Engine {
class Canvas;
class HoleMask;
class Image;
}  // namespace Engine

namespace Vantor {

class ILayers;
class PrefabService;

class Blend final : public IBlend {
public:
    Blend(PrefabService& prefabService, ILayers& layers);

    Node Go() const override { return go_; }
    void Show() override;
    void Show(Color color) override;
    void Hide() override;

    int CreationSortingOrder() const override { return creationSortingOrder_; }
    void SetCanSetSortingOrder(bool can) override { canSetSortingOrder_ = can; }
    void SetSortingOrder(int sortingOrder) override;

    void SetCutOff(Node cuttingRect, Sprite shape) override;
    void ShowWithFade(Color color, float duration, Callback onComplete) override;
    void HideWithFade(float duration, Callback onComplete) override;

private:
    // Declared before the three references and the order below, because the constructor reads each
    // of those from a member initialised earlier.
    Node go_;
    Ref<Image> image_;
    Ref<Canvas> canvas_;
    Ref<HoleMask> mask_;
    int creationSortingOrder_;
    // While false, `SetSortingOrder` drops its value; nothing is applied later when this turns
    // true again.
    bool canSetSortingOrder_ = true;
    Tween fade_;
    Lifetime lifetime_;
};

}  // namespace Vantor
