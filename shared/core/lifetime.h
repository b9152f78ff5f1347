#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Jastrel::Shared {

namespace Detail {
struct LifetimeState;
}

/// A copyable view of somebody's `Lifetime`. Whatever calls back later takes one, and stays silent once it has ended.
class LifetimeRef {
public:
    /// A lifetime that has already ended.
    LifetimeRef() = default;

    bool Alive() const;

    /// Wraps a callback so that it does nothing once this lifetime has ended.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [lifetime = *this, callback = std::move(callback)](auto&&... arguments) mutable {
            if (lifetime.Alive()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Runs a clean-up when the lifetime ends (the newest first), or now if it already has. It must not throw.
    /// The callback is kept until then; `EndHook` is the form that can be taken back.
    void OnEnd(std::function<void()> cleanUp) const;

private:
    friend class Lifetime;
    friend class EndHook;

    std::shared_ptr<Detail::LifetimeState> state_;
};

/// The span in which an owner may be called back. Make it the owner's last member, so that it ends before the others
/// go. Main thread only.
class Lifetime {
public:
    Lifetime();
    /// Also ends when the parent does.
    explicit Lifetime(LifetimeRef parent);
    /// The same as above: a lifetime is never copied.
    explicit Lifetime(const Lifetime& parent) : Lifetime(parent.ref_) {}
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }

    operator LifetimeRef() const { return ref_; }

    bool Alive() const { return ref_.Alive(); }

    template <class Callback>
    auto Guard(Callback callback) const {
        return ref_.Guard(std::move(callback));
    }

    void OnEnd(std::function<void()> cleanUp) const { ref_.OnEnd(std::move(cleanUp)); }

    /// Cancels everything that was started with it. Ending twice is harmless.
    void End();

    /// Ends this span and begins another under the same parent, as when a view is shown again.
    void Renew();

private:
    LifetimeRef ref_;
};

/// A clean-up that runs when a lifetime ends, unless the hook is reset or destroyed first.
class EndHook {
public:
    EndHook() = default;
    EndHook(const EndHook&) = delete;
    EndHook& operator=(const EndHook&) = delete;
    ~EndHook() { Reset(); }

    /// Replaces the previous clean-up. Runs it at once if the lifetime has ended. It may destroy the hook.
    void Attach(const LifetimeRef& lifetime, std::function<void()> cleanUp);
    void Reset();

private:
    friend struct Detail::LifetimeState;

    Detail::LifetimeState* state_ = nullptr;
    EndHook* older_ = nullptr;
    EndHook* newer_ = nullptr;
    std::function<void()> cleanUp_;
};

namespace Detail {

struct LifetimeState {
    bool ended = false;
    std::shared_ptr<LifetimeState> parent;
    EndHook parentHook;
    EndHook* newestHook = nullptr;

    void End();
};

}  // namespace Detail

/// Asking the parents too makes a whole family dead at once, before the first clean-up can call into any of it.
inline bool LifetimeRef::Alive() const {
    for (const Detail::LifetimeState* state = state_.get(); state != nullptr; state = state->parent.get()) {
        if (state->ended) return false;
    }
    return state_ != nullptr;
}

}  // namespace Jastrel::Shared
