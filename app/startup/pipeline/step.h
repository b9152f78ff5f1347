#pragma once

#include "app/foundation/executor.h"
#include "shared/core/callbacks.h"

namespace Vantor {

/// A step written as one coroutine. What it throws is reported and breaks the step, since a run has no time-out.
class FallibleStep : public Promise<> {
public:
    using Promise<>::Promise;

    Task<Outcome<NoValue>> Execute(NoValue /*parameter*/) final;

protected:
    /// Gives whether it succeeded.
    virtual Task<bool> Attempt() = 0;
};

/// A step that is done whatever becomes of its work.
class Step : public FallibleStep {
public:
    using FallibleStep::FallibleStep;

protected:
    virtual Task<> Run() = 0;

private:
    Task<bool> Attempt() final;
};

/// Runs steps side by side, once, timing each. It reports when they all have, and breaks if any did.
class ParallelPromise final : public Promise<> {
public:
    ParallelPromise(ICarServices& services, std::string name, std::vector<std::shared_ptr<Promise<>>> promises);

    Task<Outcome<NoValue>> Execute(NoValue parameter) override;

private:
    std::vector<std::shared_ptr<Promise<>>> promises_;
};

}  // namespace Vantor
