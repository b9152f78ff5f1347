#include "shared/core/lifetime.h"

namespace Jastrel::Shared {

void Detail::LifetimeState::End() {
    ended = true;
    parentHook.Reset();
    while (newestHook != nullptr) {
        const auto cleanUp = std::exchange(newestHook->cleanUp_, nullptr);
        newestHook->Reset();
        cleanUp();
    }
}

void LifetimeRef::OnEnd(std::function<void()> cleanUp) const {
    // The callback owns its hook until it has run.
    const auto hook = std::make_shared<EndHook>();
    hook->Attach(*this, [hook, cleanUp = std::move(cleanUp)] { cleanUp(); });
}

Lifetime::Lifetime() {
    ref_.state_ = std::make_shared<Detail::LifetimeState>();
}

Lifetime::Lifetime(LifetimeRef parent) : Lifetime() {
    ref_.state_->parent = parent.state_;
    ref_.state_->parentHook.Attach(parent, [state = ref_.state_] { state->End(); });
}

void Lifetime::End() {
    // A clean-up may destroy this object.
    const auto state = ref_.state_;
    if (state) state->End();
}

void Lifetime::Renew() {
    LifetimeRef parent;
    parent.state_ = ref_.state_->parent;
    Lifetime successor = parent.state_ ? Lifetime(parent) : Lifetime();
    // The old span ends as `successor` goes out of scope, when nothing here is touched any more.
    std::swap(ref_, successor.ref_);
}

void EndHook::Attach(const LifetimeRef& lifetime, std::function<void()> cleanUp) {
    Reset();
    if (!lifetime.Alive()) {
        cleanUp();
        return;
    }
    cleanUp_ = std::move(cleanUp);
    state_ = lifetime.state_.get();
    older_ = std::exchange(state_->newestHook, this);
    if (older_ != nullptr) older_->newer_ = this;
}

void EndHook::Reset() {
    if (state_ == nullptr) return;
    (newer_ != nullptr ? newer_->older_ : state_->newestHook) = older_;
    if (older_ != nullptr) older_->newer_ = newer_;
    state_ = nullptr;
    older_ = newer_ = nullptr;
    // Last, because the callback may own this hook.
    std::exchange(cleanUp_, nullptr);
}

}  // namespace Jastrel::Shared
