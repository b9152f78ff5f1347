#pragma once

#include "app/ui/contracts/i_car_views.h"

namespace Vantor {

/// The game's view container: the one place that names concrete views.
class CarViews final : public ICarViews {
public:
    /// Creates what needs only the first services: the layers, the popup stack and the families of popups. A test's
    /// doubles, as `Doubles<ICarViews>` in the process, take the place of the views that they name.
    explicit CarViews(ICarServices& services);

    /// Creates the rest, once every service exists.
    void Init();
};

}  // namespace Vantor
