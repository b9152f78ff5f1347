#pragma once

#include <exception>
#include <functional>

#include "engine/primitives.h"
#include "shared/core/lifetime.h"

namespace Engine {

class IJobs {
public:
    virtual ~IJobs() = default;
    /// `work` runs on a worker thread, so it must own all that it touches. `done` follows on the main thread in a later
    /// frame, with what `work` threw or null. Ending the lifetime drops `done`, but `work` still runs: a save that was
    /// asked for is written, even when the program is closing. Jobs finish in the order of asking.
    virtual void Run(LifetimeRef lifetime, std::function<void()> work,
                     std::function<void(std::exception_ptr)> done) = 0;

protected:
    /// Runs `outcome` and hands what it threw to `done`. A failure that nobody waits for any more is logged.
    static void Finish(LifetimeRef lifetime, const std::function<void()>& outcome,
                       const std::function<void(std::exception_ptr)>& done);
};

}  // namespace Engine
