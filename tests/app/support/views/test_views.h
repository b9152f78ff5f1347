#pragma once

#include "app/ui/contracts/i_car_views.h"
#include "app/ui/popups_manager.h"
#include "tests/app/support/test_services.h"

namespace Vantor {

/// The view framework over the real assets and texts, with an empty screen. A test adds the family that it is about.
struct TestViews : TestProcess {
    explicit TestViews(const HeadlessOptions& options = {});

    /// Lets whatever is moving come to rest, and leaves a picture in the build folder's screenshots/.
    void Screenshot(std::string_view name);

    TestServices services{process};
    ICarViews& views;
    PopupsManager& popups = views.Popups().Manager();
};

}  // namespace Vantor
