/*
 * Keeps one pooled object on the popups' canvas and shows, tints, cuts and fades it. At most one
 * fade is held at a time, and each new one replaces it.
 */
#include "app/ui/blend.h"

#include "app/assets/prefab_service.h"
#include "app/ui/contracts/i_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/masks.h"

namespace Vantor {

Blend::Blend(PrefabService& prefabService, ILayers& layers)
    : go_(prefabService.Get({"Blend"}, layers.GetPopupCanvas())),
      image_(go_.Require<Image>()),
      canvas_(go_.Require<Canvas>()),
      mask_(go_.Require<HoleMask>()),
      creationSortingOrder_(canvas_->SortingOrder()) {
    go_.SetAsFirstSibling();
}

void Blend::Show() {
    go_.SetAsFirstSibling();
    go_.SetActive(true);
}

void Blend::Show(Color color) {
    image_->SetColor(color);
    Show();
}

void Blend::Hide() {
    go_.SetActive(false);
    // Otherwise the hole of this use would still be open at the next `Show`.
    mask_->Close();
}

void Blend::SetSortingOrder(int sortingOrder) {
    if (canSetSortingOrder_) canvas_->SetSortingOrder(sortingOrder);
}

void Blend::SetCutOff(Node cuttingRect, Sprite shape) {
    mask_->CutOut(cuttingRect, std::move(shape));
}

// Only tints: an inactive object stays inactive, so `Show` comes first. A fade that was still
// running is killed here, not completed.
void Blend::ShowWithFade(Color color, float duration, Callback onComplete) {
    fade_.Kill();
    fade_ = Tween(lifetime_, go_).Tint(color, duration).OnComplete([onComplete] { CallIfSet(onComplete); });
}

void Blend::HideWithFade(float duration, Callback onComplete) {
    // Unlike `ShowWithFade` alone, this finishes the running fade first. `fade_` is emptied
    // beforehand, so a callback that starts another fade does not overwrite the tween being
    // completed.
    std::exchange(fade_, {}).Complete();
    ShowWithFade({0, 0, 0, 0}, duration, [this, onComplete] {
        Hide();
        image_->SetColor(kDefaultColor);  // first, because the callback may show the blend in another colour
        CallIfSet(onComplete);
    });
}

}  // namespace Vantor
