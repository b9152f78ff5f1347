/*
 * Registers the view components with the registry, so that they can be created from templates.
 * `LabelLockit` is the one given an explicit name, "Lockit"; templates depend on that text, so
 * changing it breaks those that use it.
 */
#include "app/ui/view_components.h"

#include "app/foundation/ui_scaler.h"
#include "app/ui/canvas_particles.h"
#include "app/ui/label_lockit.h"
#include "app/ui/material_behaviours.h"
#include "app/ui/size_behaviours.h"
#include "engine/templates/component_registry.h"

namespace Vantor {

void AddViewComponents(ComponentRegistry& components) {
    components.Add<LabelLockit>("Lockit");
    components.Add<UIScaler>();
    components.Add<ScalableElement>();
    components.Add<DynamicScrollRectEnabler>();
    components.Add<BloomBehaviour>();
    components.Add<RibbonMaskBehaviour>();
    components.Add<SkewHorizontalBehaviour>();
    components.Add<CanvasParticleBehaviour>();
    components.Add<CanvasParticleData>();
}

}  // namespace Vantor
