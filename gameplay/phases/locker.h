#pragma once

#include <memory>
#include <vector>

#include "gameplay/phases/i_locker.h"

namespace Jastrel::Gameplay {

class Locker final : public ILocker {
public:
    using Logger = std::function<void(std::string_view line)>;

    /// Is handed each release and decides when to run it. The function is empty when nobody listens.
    using Dispatcher = std::function<void(std::function<void()> release)>;

    /// Without a dispatcher the handlers run inside Decrease, which would resume the move loop in the middle of a
    /// phase: a board that is played needs one.
    explicit Locker(Logger loggerFunc = {}, Dispatcher mainThreadDispatcher = {});

    void OnUnlocked(LifetimeRef lifetime, std::function<void()> handler) override;
    void Increase(std::string_view source) override;
    void Decrease(std::string_view source) override;
    bool IsUnlocked() const override { return value_ == 0; }
    void Destroy() override;
    LifetimeRef Life() const override { return lifetime_; }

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

}  // namespace Jastrel::Gameplay
