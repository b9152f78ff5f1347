#pragma once

#include "app/root/app_controller.h"
#include "engine/testing/test_driver.h"

namespace Vantor {

/// The whole game on the headless platform. Any logged error fails the frame in which it happens.
class RunningGame : public TestDriver {
public:
    explicit RunningGame(const HeadlessOptions& options = {}, const LaunchSettings& launch = {})
        : TestDriver(options), app_(GetRuntime(), launch) {}

    AppController& App() { return app_; }

    /// Runs frames until the services exist.
    ICarServices& Services() {
        WaitUntil([this] { return app_.Services() != nullptr; }, "the services");
        return *app_.Services();
    }

private:
    AppController app_;
};

}  // namespace Vantor
