/*
 * Turns a step's coroutine into the outcome that a run understands: a value for success, `nullopt`
 * for a break. `FallibleStep` passes on what `Attempt` gives, while `Step` reports any exception
 * from `Run` and still succeeds. `ParallelPromise` starts its members together and combines their
 * outcomes.
 */
#include "app/startup/pipeline/step.h"

#include "app/startup/report_failure.h"

namespace Vantor {

namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the services outlive `lifetime`.
Task<bool> Timed(LifetimeRef lifetime, ICarServices& services, std::shared_ptr<Promise<>> member, NoValue parameter) {
    // The measurement lives as long as this coroutine, so it covers the member's whole
    // asynchronous run, not just its start.
    const Measured measured(services.Process().Measurements(), member->GetName(), lifetime);
    co_return (co_await member->Execute(parameter)).has_value();
}

}  // namespace

Task<Outcome<NoValue>> FallibleStep::Execute(NoValue /*parameter*/) {
    bool succeeded = false;
    try {
        succeeded = co_await Attempt();
    } catch (...) {
        ReportException(services_.Framework(), services_.Life(), GetName());
    }
    co_return succeeded ? Outcome<NoValue>(NoValue()) : std::nullopt;
}

Task<bool> Step::Attempt() {
    try {
        co_await Run();
    } catch (...) {
        // Caught here rather than in `FallibleStep::Execute`, which would turn the same exception
        // into a break.
        ReportException(services_.Framework(), services_.Life(), GetName());
    }
    co_return true;
}

ParallelPromise::ParallelPromise(ICarServices& services, std::string name,
                                 std::vector<std::shared_ptr<Promise<>>> promises)
    : Promise<>(services, std::move(name)), promises_(std::move(promises)) {
    if (promises_.empty()) throw std::invalid_argument("You have to pass at least one Promise to ParallelPromise");
}

Task<Outcome<NoValue>> ParallelPromise::Execute(NoValue parameter) {
    std::vector<Task<bool>> members;
    members.reserve(promises_.size());
    // The members are started in this loop before the first is awaited below.
    for (const auto& promise : promises_) members.push_back(Timed(Life(), services_, promise, parameter));
    bool allSucceeded = true;
    // `&=` awaits the remaining members even after a failure; `&&` with the await on its right
    // would skip them. Outcomes true, false, true give false.
    for (const Task<bool>& member : members) allSucceeded &= co_await member;
    co_return allSucceeded ? Outcome<NoValue>(NoValue()) : std::nullopt;
}

}  // namespace Vantor
