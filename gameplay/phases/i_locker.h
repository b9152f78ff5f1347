#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

class LockHold;

/// Counts the animations and delays that the board is waiting for. The move loop steps, and taps are accepted, only
/// while the count is zero. A `source` merely labels the trace.
class ILocker {
public:
    virtual ~ILocker() = default;

    /// `handler` runs each time the count returns to zero. The call may come a frame later, when the lock has already
    /// been raised again, so a handler checks IsUnlocked before it acts.
    virtual void OnUnlocked(LifetimeRef lifetime, std::function<void()> handler) = 0;

    /// The count is not clamped: pair every Increase with exactly one Decrease.
    virtual void Increase(std::string_view source) = 0;
    virtual void Decrease(std::string_view source) = 0;
    virtual bool IsUnlocked() const = 0;

    /// Drops the handlers and ends Life. The count itself keeps working.
    virtual void Destroy() = 0;
    virtual LifetimeRef Life() const = 0;

    /// Raises the lock until the result goes out of scope. `endLabel` is not copied: pass a literal.
    [[nodiscard]] LockHold Hold(std::string_view startLabel, std::string_view endLabel);
};

/// One raise of the lock. Letting go of it after the lock has been destroyed does nothing.
class LockHold {
public:
    LockHold(LockHold&& other) noexcept
        : locker_(std::exchange(other.locker_, nullptr)),
          lockerLife_(std::move(other.lockerLife_)),
          endLabel_(other.endLabel_) {}

    ~LockHold() { Release(); }

    /// Lets go early.
    void Release() {
        ILocker* locker = std::exchange(locker_, nullptr);
        if (locker && lockerLife_.Alive()) {
            locker->Decrease(endLabel_);
        }
    }

private:
    friend class ILocker;

    LockHold(ILocker& locker, std::string_view endLabel)
        : locker_(&locker), lockerLife_(locker.Life()), endLabel_(endLabel) {}

    ILocker* locker_;
    LifetimeRef lockerLife_;
    std::string_view endLabel_;
};

inline LockHold ILocker::Hold(std::string_view startLabel, std::string_view endLabel) {
    Increase(startLabel);
    return LockHold(*this, endLabel);
}

}  // namespace Jastrel::Gameplay
