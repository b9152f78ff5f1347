/*
 * Starts the members in order, times them, and counts their reports until the last one decides the
 * outcome of the group.
 */
#include "app/startup/pipeline/parallel_promise.h"

#include "app/foundation/measurement/time_measurement_manager.h"

namespace Vantor {

ParallelPromise::ParallelPromise(ICarServices& services, std::string name,
                                 std::vector<std::shared_ptr<Promise>> promises)
    : Promise(services, std::move(name)), promises_(std::move(promises)) {
    if (promises_.empty()) throw std::invalid_argument("You have to pass at least one Promise to ParallelPromise");
}

void ParallelPromise::Execute(Any parameter) {
    // A copy: the last member's report may release this group.
    for (const auto& promise : std::vector(promises_)) {
        Promise& member = *promise;
        services_.Process().Measurements().StartMeasurement(member.GetName());
        // Both subscriptions come before `Execute`, because a member may report while it is still
        // being started.
        member.OnDone().Subscribe(listening_, [this, &member](const Any&) { Count(member, true); });
        member.OnBroke().Subscribe(listening_, [this, &member] { Count(member, false); });
        member.Execute(parameter);
    }
}

void ParallelPromise::Count(const Promise& member, bool succeeded) {
    services_.Process().Measurements().StopMeasurement(member.GetName());
    anyFailed_ |= !succeeded;
    if (++reported_ < promises_.size()) return;
    // Listening ends before the group reports: a shared member that runs again must not be
    // counted, and the report may release this object.
    listening_.End();
    anyFailed_ ? Fail() : Done();
}

}  // namespace Vantor
