#pragma once

#include <functional>

#include "app/common/contracts/primitives.h"

namespace Vantor {

template <class Result>
using ResultHandler = std::function<void(const Result&)>;

/// Calls back, unless there is no callback or its owner has gone.
template <class Callback, class... Arguments>
void Dispatch(const LifetimeRef& lifetime, const Callback& callback, const Arguments&... arguments) {
    if (callback && lifetime.Alive()) callback(arguments...);
}

/// Where a view, or any other object that an in-app restart replaces, offers itself to the framework.
template <class Guest>
class GuestSlot {
public:
    void Set(LifetimeRef lifetime, Guest& guest) {
        lifetime_ = std::move(lifetime);
        guest_ = &guest;
    }

    /// Null while there is none.
    Guest* Get() const { return lifetime_.Alive() ? guest_ : nullptr; }
    LifetimeRef Life() const { return lifetime_; }

private:
    LifetimeRef lifetime_;
    Guest* guest_ = nullptr;
};

}  // namespace Vantor
