/*
 * Each accessor passes the call to the accessor of the same name on `services_` and hands back the
 * reference it gives. Nothing is cached or checked here, so every call asks `services_` anew.
 */
#include "app/startup/contracts/startup_view_services.h"

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

IAdsService& StartupViewServices::Ads() const {
    return services_.Ads();
}
ICoinsService& StartupViewServices::Coins() const {
    return services_.Coins();
}
ICarController& StartupViewServices::Controller() const {
    return services_.Controller();
}
IEntranceRegisterActionsService& StartupViewServices::EntranceRegisterActionsService() const {
    return services_.EntranceRegisterActionsService();
}
IInputService& StartupViewServices::InputService() const {
    return services_.InputService();
}
IMapScreen& StartupViewServices::MapService() const {
    return services_.MapService();
}
IMeasureService& StartupViewServices::MeasureService() const {
    return services_.MeasureService();
}
// Written with its namespace, the name means the type and cannot be taken for the accessor, which
// is called the same.
Vantor::ReviewService& StartupViewServices::ReviewService() const {
    return services_.ReviewService();
}
ISupportService& StartupViewServices::SupportService() const {
    return services_.SupportService();
}
IVersionService& StartupViewServices::Version() const {
    return services_.Version();
}
IZEBWrapper& StartupViewServices::ZEB() const {
    return services_.ZEB();
}

}  // namespace Vantor
