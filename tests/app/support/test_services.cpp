#include "tests/app/support/test_services.h"

#include "app/foundation/car_application.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/foundation/event_service.h"
#include "app/foundation/geasture_service.h"
#include "app/foundation/input_service.h"
#include "app/foundation/measure_service.h"
#include "app/foundation/rx_service.h"
#include "app/foundation/time_service.h"

namespace Vantor {

TestServices::TestServices(AppProcess& process) : ICarServices(process) {
    Create<IApplication, CarApplication>(process);
    Create<IMeasureService, Vantor::MeasureService>(Platform().Clock());
    Create<IEntranceRegisterActionsService, EntranceRegisterActionService>(Create<Vantor::PopupOrderService>());
    Create<IRxService, RxService>(Life(), GetRuntime());
    Create<ITimeService, Vantor::TimeService>(*this).Init();
    Create<IEventService, Vantor::EventService>();
    Create<IInputService, Vantor::InputService>(GetRuntime());
    Create<IGeastureService, Vantor::GeastureService>(GetRuntime());
    GetRuntime().EachUpdate(Life(), [this](float) { Update(); });
}

void TestServices::Update() {
    InputService().Update();
    GeastureService().Update();
}

}  // namespace Vantor
