/*
 * Ends a background job: runs its outcome, catches whatever that throws, and gives it to the
 * waiting callback or, with none waiting, to the log.
 */
#include "engine/platform/i_jobs.h"

#include "shared/log.h"

namespace Engine {

void IJobs::Finish(LifetimeRef lifetime, const std::function<void()>& outcome,
                   const std::function<void(std::exception_ptr)>& done) {
    const bool awaited = lifetime.Alive() && done;
    std::exception_ptr failure;
    try {
        outcome();
    } catch (...) {
        failure = std::current_exception();
        if (!awaited) Log::Exception("A background job");
    }
    if (awaited) Log::Catch("After a background job", [&] { done(failure); });
}

}  // namespace Engine
