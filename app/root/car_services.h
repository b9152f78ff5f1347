#pragma once

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

/// The game's container. Its orders are fixed: a constructor may use any service before it, and handlers of one event
/// run in the order in which their services were created.
class CarServices final : public ICarServices {
public:
    /// Creates the services that the views need from the start. A test's doubles, as `Doubles<ICarServices>` in the
    /// process, take the place of the services that they name.
    CarServices(AppProcess& process, ICarController& controller);
    ~CarServices() override { DestroyServices(); }

    void CreateServices();
    void Init() override;
    void Update() override;
    bool IsEditor() const override { return false; }
};

}  // namespace Vantor
