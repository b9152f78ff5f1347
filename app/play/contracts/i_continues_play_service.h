#pragma once

#include <functional>

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// The number of days in a row on which the player has played.
class IContinuePlayObserver {
public:
    virtual ~IContinuePlayObserver() = default;

    virtual int Value() const = 0;
    /// The listener is called when the number changes to one that the filter accepts; the newest listener first.
    virtual Subscription RegisterEvent(LifetimeRef lifetime, std::function<void()> listener,
                                       std::function<bool(int)> filter) = 0;
};

/// Counts the day once in a run, when the game state is first set.
class IContinuesPlayService {
public:
    virtual ~IContinuesPlayService() = default;

    /// Raised before today is counted: the moment to register with the observer.
    virtual Event<>& OnInitialized() = 0;
    virtual Event<>& OnNewDay() = 0;
    virtual IContinuePlayObserver& Observer() = 0;
};

}  // namespace Vantor
