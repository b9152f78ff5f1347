#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

class LockHold;

/// Counts the animations and delays that the board is waiting for. The move loop steps, and taps are accepted, only
/// while the count is zero. A `source` merely labels the trace.
class Locker final {
public:
    using Logger = std::function<void(std::string_view line)>;

    /// Is handed each release and decides when to run it. The function is empty when nobody listens.
    using Dispatcher = std::function<void(std::function<void()> release)>;

    /// Without a dispatcher the handlers run inside Decrease, which would resume the move loop in the middle of a
    /// phase: a board that is played needs one.
    explicit Locker(Logger loggerFunc = {}, Dispatcher mainThreadDispatcher = {});

    /// `handler` runs each time the count returns to zero. The call may come a frame later, when the lock has already
    /// been raised again, so a handler checks IsUnlocked before it acts.
    void OnUnlocked(LifetimeRef lifetime, std::function<void()> handler);
    /// The count is not clamped: pair every Increase with exactly one Decrease.
    void Increase(std::string_view source);
    void Decrease(std::string_view source);
    bool IsUnlocked() const { return value_ == 0; }
    /// Drops the handlers and ends Life. The count itself keeps working.
    void Destroy();
    LifetimeRef Life() const { return lifetime_; }
    /// Raises the lock until the result goes out of scope. `endLabel` is not copied: pass a literal.
    [[nodiscard]] LockHold Hold(std::string_view startLabel, std::string_view endLabel);

    int Value() const { return value_; }

private:
    struct Handler {
        LifetimeRef lifetime;
        std::function<void()> call;
    };

    std::function<void()> ReleaseNotification() const;

    Logger loggerFunc_;
    Dispatcher mainThreadDispatcher_;
    /// Replaced, never changed: a release that is delivered later reaches only those who listened when it happened.
    std::shared_ptr<const std::vector<Handler>> handlers_;
    int value_ = 0;
    Lifetime lifetime_;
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
        Locker* locker = std::exchange(locker_, nullptr);
        if (locker && lockerLife_.Alive()) {
            locker->Decrease(endLabel_);
        }
    }

private:
    friend class Locker;

    LockHold(Locker& locker, std::string_view endLabel)
        : locker_(&locker), lockerLife_(locker.Life()), endLabel_(endLabel) {}

    Locker* locker_;
    LifetimeRef lockerLife_;
    std::string_view endLabel_;
};

inline LockHold Locker::Hold(std::string_view startLabel, std::string_view endLabel) {
    Increase(startLabel);
    return LockHold(*this, endLabel);
}

}  // namespace Jastrel::Gameplay
