/*
 * Fills a new container with the foundation services and updates its input and gestures each
 * frame, input first.
 */
#include "tests/app/support/test_services.h"

#include "app/foundation/foundation_services.h"
#include "app/foundation/geasture_service.h"
#include "app/foundation/input_service.h"

namespace Vantor {

TestServices::TestServices(AppProcess& process) : ICarServices(process) {
    CreateFoundationServices(*this);
    // Captures `this`, so it is bound to the container's lifetime.
    GetRuntime().EachUpdate(Life(), [this](float) { Update(); });
}

void TestServices::Update() {
    InputService().Update();
    GeastureService().Update();
}

}  // namespace Vantor
