#include "app/startup/pipeline/step.h"

#include "app/foundation/measurement/time_measurement_manager.h"
#include "app/startup/report_failure.h"

namespace Vantor {

Task<> FallibleStep::RunAndReport() {
    bool succeeded = false;
    try {
        succeeded = co_await Attempt();
    } catch (...) {
        ReportException(services_, GetName());
    }
    succeeded ? Done() : Fail();
}

Task<bool> Step::Attempt() {
    try {
        co_await Run();
    } catch (...) {
        ReportException(services_, GetName());
    }
    co_return true;
}

Measured::Measured(const IApplicationServices& services, std::string_view name)
    : measurements_(services.Process().Measurements()), name_(name) {
    measurements_.StartMeasurement(name_);
}

Measured::~Measured() {
    measurements_.StopMeasurement(name_);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the event outlives `lifetime`.
Task<> NextTime(LifetimeRef lifetime, Event<>& event) {
    const Lifetime listening(lifetime);
    const Completion<> raised(lifetime);
    event.Subscribe(listening, [raised] { raised.Complete(); });
    co_await raised.GetTask();
}

}  // namespace Vantor
