/*
 * Fills a service container with the foundation services, creating a service before those that are
 * built from it.
 */
#include "app/foundation/foundation_services.h"

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/car_application.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/foundation/event_service.h"
#include "app/foundation/geasture_service.h"
#include "app/foundation/input_service.h"
#include "app/foundation/measure_service.h"
#include "app/foundation/popup_order_service.h"
#include "app/foundation/rx_service.h"
#include "app/foundation/time_service.h"

namespace Vantor {

void CreateFoundationServices(ICarServices& services) {
    services.Create<IApplication, CarApplication>(services.Process());
    services.Create<MeasureService>(services.Platform().Clock());
    // The inner Create runs first. The entrance service keeps only a reference to the popup order,
    // which must therefore outlive it.
    services.Create<EntranceRegisterActionService>(services.Create<PopupOrderService>());
    services.Create<RxService>(services.Life(), services.GetRuntime());
    // Must follow RxService, which is handed over as a peer. Init starts the ticks, so it is
    // called on the finished object.
    services
        .Create<TimeService>(
            services.Life(),
            TimeService::Peers{.rx = services.Rx(), .scene = services.GetScene(), .clock = services.Process().Clock()})
        .Init();
    services.Create<EventService>();
    services.Create<InputService>(services.GetRuntime());
    services.Create<GeastureService>(services.GetRuntime());
}

}  // namespace Vantor
