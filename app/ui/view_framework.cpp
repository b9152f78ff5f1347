/*
 * Builds the shared view objects in dependency order. Labels get their translator before any view
 * is created, and `Layers` comes before `CarOverlay`, whose constructor arguments already read
 * `views.Layers()`. Keep that order when adding a view. The input service is passed on as a `Late`
 * handle, without being resolved here.
 */
#include "app/ui/view_framework.h"

#include "app/common/contracts/i_application_services.h"
#include "app/ui/blend_drawer.h"
#include "app/ui/car_overlay.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/hand_drawer.h"
#include "app/ui/label_lockit.h"
#include "app/ui/layers.h"
#include "app/ui/popups_manager.h"
#include "app/ui/view_elements.h"
#include "engine/scene/scene.h"

namespace Vantor {

void CreateViewFramework(ICarViews& views, Late<InputService> input) {
    IApplicationServices& services = views.ApplicationServices();
    LabelLockit::TranslateWith(services.GetScene(), services.TranslationService());
    views.Create<ILayers, Layers>(services.PrefabService(), services.GetScene().GetCamera());
    views.Create<ICarView, CarOverlay>(services.PrefabService(), views.Layers(), views);
    views.Create<ViewElements>(views);
    views.Create<PopupsManager>(views, input);
    views.Create<CarScreens>(views);
    views.Create<BlendDrawer>(views);
    views.Create<HandDrawer>(views);
}

}  // namespace Vantor
