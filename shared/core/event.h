#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "shared/core/lifetime.h"

namespace Jastrel::Shared {

/// Takes one handler off its event before its lifetime ends. Dropping it changes nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<LifetimeRef> lifetime) : lifetime_(std::move(lifetime)) {}

    void Cancel() {
        if (const auto lifetime = lifetime_.lock()) *lifetime = {};
    }

    bool Active() const {
        const auto lifetime = lifetime_.lock();
        return lifetime && lifetime->Alive();
    }

private:
    std::weak_ptr<LifetimeRef> lifetime_;
};

enum class HandlerOrder { OldestFirst, NewestFirst };

/// A list of handlers. While it is being raised, a handler may subscribe (and waits for the next raise), cancel another
/// (which is skipped), raise the event again or destroy it. An exception ends the walk and reaches the raiser.
template <HandlerOrder Order, class... Args>
class BasicEvent {
public:
    using Handler = std::function<void(Args...)>;

    BasicEvent() = default;
    BasicEvent(BasicEvent&&) noexcept = default;
    BasicEvent& operator=(BasicEvent&&) noexcept = default;

    Subscription Subscribe(LifetimeRef lifetime, Handler handler) {
        return Add(std::move(lifetime), std::move(handler), false);
    }

    /// For the next raise only.
    Subscription Once(LifetimeRef lifetime, Handler handler) {
        return Add(std::move(lifetime), std::move(handler), true);
    }

    void Invoke(Args... arguments) const {
        if (!list_) return;
        const Walk walk(list_);
        const auto& slots = walk.list->slots;
        const std::size_t count = slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = *slots[Order == HandlerOrder::OldestFirst ? i : count - 1 - i];
            if (!slot.lifetime.Alive()) continue;
            if (slot.once) slot.lifetime = {};
            slot.handler(arguments...);
        }
    }

    bool HasHandlers() const { return list_ && std::any_of(list_->slots.begin(), list_->slots.end(), IsLive); }

    void Clear() {
        if (!list_) return;
        for (const auto& slot : list_->slots) slot->lifetime = {};
        list_.reset();
    }

private:
    struct Slot {
        LifetimeRef lifetime;
        Handler handler;
        bool once = false;
    };

    struct List {
        std::vector<std::shared_ptr<Slot>> slots;
        int walks = 0;
    };

    /// Keeps the list alive and its indices still, which spares each raise a copy.
    struct Walk {
        explicit Walk(std::shared_ptr<List> walked) : list(std::move(walked)) { ++list->walks; }
        ~Walk() { --list->walks; }
        const std::shared_ptr<List> list;
    };

    static bool IsLive(const std::shared_ptr<Slot>& slot) { return slot->lifetime.Alive(); }

    Subscription Add(LifetimeRef lifetime, Handler handler, bool once) {
        if (!handler) return {};
        if (!list_) list_ = std::make_shared<List>();
        const auto dead = TakeDeadSlots();
        const auto slot = std::make_shared<Slot>(Slot{std::move(lifetime), std::move(handler), once});
        list_->slots.push_back(slot);
        return Subscription(std::shared_ptr<LifetimeRef>(slot, &slot->lifetime));
    }

    /// The caller frees them when the list is whole again: what a handler captured may come back to this event.
    std::vector<std::shared_ptr<Slot>> TakeDeadSlots() {
        std::vector<std::shared_ptr<Slot>> dead;
        if (list_->walks > 0) return dead;
        for (auto& slot : list_->slots) {
            if (!IsLive(slot)) dead.push_back(std::move(slot));
        }
        std::erase(list_->slots, nullptr);
        return dead;
    }

    std::shared_ptr<List> list_;
};

template <class... Args>
using Event = BasicEvent<HandlerOrder::OldestFirst, Args...>;

template <class... Args>
using OptimizedEvent = BasicEvent<HandlerOrder::NewestFirst, Args...>;

/// Remembers the value it was last raised with. A handler that changes it changes what the later handlers get.
template <class T>
class StateOptimizedEvent {
public:
    Subscription Subscribe(LifetimeRef lifetime, std::function<void(T)> handler) {
        return event_.Subscribe(std::move(lifetime),
                                [state = state_, handler = std::move(handler)] { handler(*state); });
    }

    void Invoke(T state) {
        SetState(std::move(state));
        event_.Invoke();
    }

    const T& State() const { return *state_; }
    void SetState(T state) { *state_ = std::move(state); }

private:
    std::shared_ptr<T> state_ = std::make_shared<T>();
    OptimizedEvent<> event_;
};

/// Holds values that are set apart from raising, and tells each new handler at once what they are.
template <class... Ts>
class StatefulOptimizedEvent {
public:
    Subscription Subscribe(LifetimeRef lifetime, std::function<void(Ts...)> handler) {
        const auto tell = [state = state_, handler = std::move(handler)] { std::apply(handler, *state); };
        Subscription subscription = event_.Subscribe(std::move(lifetime), tell);
        if (subscription.Active()) tell();
        return subscription;
    }

    void Invoke() const { event_.Invoke(); }

    template <std::size_t Index = 0>
    const auto& State() const {
        return std::get<Index>(*state_);
    }
    void SetState(Ts... state) { *state_ = {std::move(state)...}; }

private:
    std::shared_ptr<std::tuple<Ts...>> state_ = std::make_shared<std::tuple<Ts...>>();
    OptimizedEvent<> event_;
};

}  // namespace Jastrel::Shared
