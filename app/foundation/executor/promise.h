#pragma once

#include <any>
#include <memory>
#include <string>

#include "app/contracts/i_car_services.h"

namespace Vantor {

/// The value that one step hands to the next.
using Any = std::any;

/// One asynchronous step. Each time it is executed it reports once, with `Done` or `Fail`.
/// Make the report the last thing a method does: it may release the promise.
class Promise {
public:
    /// The name goes to analytics, with the time that the step took.
    Promise(ICarServices& services, std::string name)
        : services_(services), name_(std::move(name)), lifetime_(services.Life()) {}
    virtual ~Promise() = default;

    virtual void Execute(Any parameter) = 0;

    Event<const Any&>& OnDone() { return onDone_; }
    Event<>& OnBroke() { return onBroke_; }

    const std::string& GetName() const { return name_; }
    ICarServices& Services() const { return services_; }
    LifetimeRef Life() const { return lifetime_; }

    /// Which bit of the loading stage its success sets.
    int BitNumber() const { return bitNumber_; }
    void SetBitNumber(int bitNumber) { bitNumber_ = bitNumber; }

protected:
    void Done(const Any& value = {}) const { onDone_.Invoke(value); }
    void Fail() const { onBroke_.Invoke(); }

    ICarServices& services_;

private:
    std::string name_;
    int bitNumber_ = 0;
    Event<const Any&> onDone_;
    Event<> onBroke_;
    Lifetime lifetime_;
};

}  // namespace Vantor
