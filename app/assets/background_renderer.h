#pragma once

#include "app/assets/contracts/i_background_renderer.h"
#include "engine/scene/scene.h"

namespace Vantor {

class BackgroundRenderer final : public IBackgroundRenderer {
public:
    explicit BackgroundRenderer(Scene& scene) : scene_(scene) {}

    Node CreateBackgroundObject() override { return background_ = scene_.Create("BackgroundContainer"); }

    void SetSortingLayer(SortingLayer layer) override {
        if (!background_) return;
        for (const Ref<Drawable>& drawable : background_.GetAllInChildren<Drawable>()) drawable->SetLayer(layer);
    }

private:
    Scene& scene_;
    Node background_;
};

}  // namespace Vantor
