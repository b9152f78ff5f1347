#pragma once

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/process.h"
#include "engine/runtime/test_driver.h"

namespace Vantor {

/// An engine on the headless platform, with a process around it.
struct TestProcess {
    explicit TestProcess(const HeadlessOptions& options = {},
                         const LaunchSettings& launch = {"http://server.test", "secret"})
        : driver(options) {
        SetUpProcess(process, driver.GetRuntime(), launch);
    }

    TestDriver driver;
    AppProcess process;
};

/// A container with the foundation's services; a test adds the ones that it is about. Making a second one on the same
/// process is a restart.
class TestServices final : public ICarServices {
public:
    explicit TestServices(AppProcess& process);
    ~TestServices() override { DestroyServices(); }

    void Init() override {}
    void Update() override;
    bool IsEditor() const override { return false; }
};

}  // namespace Vantor
