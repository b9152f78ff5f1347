#pragma once

#include "app/foundation/executor/promise.h"

namespace Vantor {

/// A step written as one coroutine. What it throws is reported and breaks the step, since a run has no time-out.
class FallibleStep : public Promise {
public:
    using Promise::Promise;

    void Execute(Any /*parameter*/) final { RunAndReport(); }

protected:
    /// Gives whether it succeeded.
    virtual Task<bool> Attempt() = 0;

private:
    Task<> RunAndReport();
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

/// Times a part of loading, for as long as it exists.
class Measured {
public:
    Measured(const IApplicationServices& services, std::string_view name);
    ~Measured();

    Measured(const Measured&) = delete;
    Measured& operator=(const Measured&) = delete;

private:
    TimeMeasurementManager& measurements_;
    std::string name_;
};

/// Ends when the event is next raised.
Task<> NextTime(LifetimeRef lifetime, Event<>& event);

}  // namespace Vantor
