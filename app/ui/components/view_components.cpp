/*
 * Registers the view side's component classes, one `Add` each, in the registry that the caller
 * passes in.
 */
#include "app/ui/components/view_components.h"

#include "app/foundation/screen/ui_scaler.h"
#include "app/ui/components/canvas_particles.h"
#include "app/ui/components/label_lockit.h"
#include "app/ui/components/material_behaviours.h"
#include "app/ui/components/size_behaviours.h"
#include "engine/templates/component_registry.h"

namespace Vantor {

void AddViewComponents(ComponentRegistry& components) {
    // Registered under a name given here, while the others pass only their type.
    components.Add<LabelLockit>("Lockit");
    components.Add<UIScaler>();
    components.Add<ScalableElement>();
    components.Add<DynamicScrollRectEnabler>();
    components.Add<BloomBehaviour>();
    components.Add<RibbonMaskBehaviour>();
    components.Add<SkewHorizontalBehaviour>();
    components.Add<CanvasParticleBehaviour>();
    // Goes with the behaviour above, which looks for these below its node.
    components.Add<CanvasParticleData>();
}

}  // namespace Vantor
