#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"

namespace Vantor {

/// Holds the node that the board's background tiles are under, so that a tutorial can lift them all.
class BackgroundRenderer final {
public:
    explicit BackgroundRenderer(Scene& scene) : scene_(scene) {}

    /// A new container, which is the caller's to destroy.
    Node CreateBackgroundObject() { return background_ = scene_.Create("BackgroundContainer"); }

    /// Does nothing while there is no container.
    void SetSortingLayer(SortingLayer layer) {
        if (!background_) return;
        for (const Ref<Drawable>& drawable : background_.GetAllInChildren<Drawable>()) drawable->SetLayer(layer);
    }

private:
    Scene& scene_;
    Node background_;
};

}  // namespace Vantor
