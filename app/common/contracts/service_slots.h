#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "app/common/contracts/primitives.h"

namespace Vantor {

class ServiceSlots;
template <class Container>
class Doubles;

/// Only for tests: doubles that a container puts in the place of the services that it makes, so that every service
/// made after it sees the double, and those made before see it through `Late`. See `Doubles`.
class SlotDoubles {
protected:
    struct Made {
        void* service;
        std::shared_ptr<void> owned;
    };
    /// Given the container and the service that the double displaces.
    using Make = std::function<Made(ServiceSlots&, void*)>;

    /// In the order they were added: each displaces the one before.
    std::unordered_map<std::size_t, std::vector<Make>> makers_;

    friend class ServiceSlots;
};

/// Owns services and finds them by their interface. `Tag` tells apart two services of one interface.
/// Each slot is filled once: a second service for it throws. A test fills just the slots that it needs. One that swaps
/// a service for a double installs it before the services are made (`UseDoubles`), or says so with `Replace` while
/// nobody holds the old one.
class ServiceSlots {
public:
    ServiceSlots() = default;
    ServiceSlots(const ServiceSlots&) = delete;
    ServiceSlots& operator=(const ServiceSlots&) = delete;

    /// Ends before the first service is destroyed, so none is called back while the others go.
    LifetimeRef Life() const { return lifetime_; }

    /// Null while the service has not been created.
    template <class Interface, class Tag = void>
    Interface* Find() const {
        const std::size_t slot = SlotOf<Interface, Tag>();
        return slot < slots_.size() ? static_cast<Interface*>(slots_[slot]) : nullptr;
    }

    /// Throws while the service has not been created.
    template <class Interface, class Tag = void>
    Interface& Get() const {
        Interface* const service = Find<Interface, Tag>();
        if (service == nullptr) ThrowAbsent(SlotName<Interface, Tag>());
        return *service;
    }

    template <class Interface, class Service = Interface, class Tag = void, class... Arguments>
    Service& Create(Arguments&&... arguments) {
        return Add<Interface, Tag>(std::make_unique<Service>(std::forward<Arguments>(arguments)...));
    }

    template <class Interface, class Tag = void, class Service>
    Service& Add(std::unique_ptr<Service> service) {
        Service& added = *service;
        Fill<Interface, Tag>(static_cast<Interface*>(&added), std::move(service));
        return added;
    }

    /// For a service that somebody else owns, and that outlives its use here.
    template <class Interface, class Tag = void>
    void Lend(Interface& service) {
        Fill<Interface, Tag>(&service, nullptr);
    }

    /// Only for tests: each service made from now on whose slot `doubles` names is put aside for its double. They
    /// must outlive this container.
    void UseDoubles(const SlotDoubles& doubles) { doubles_ = &doubles; }

    /// Says that the services have been handed to each other. From then on a double put in a slot would not reach
    /// those that took the old service, so `Replace` throws: a test installs it before, with `UseDoubles`.
    void Seal() { sealed_ = true; }

    /// Only for tests, before `Seal`: puts a double in a filled slot. The service that it pushes out is kept until the
    /// others go, since whoever took it on the way still holds it.
    template <class Interface, class Service = Interface, class Tag = void, class... Arguments>
    Service& Replace(Arguments&&... arguments) {
        auto service = std::make_unique<Service>(std::forward<Arguments>(arguments)...);
        Service& added = *service;
        Refill<Interface, Tag>(static_cast<Interface*>(&added), std::move(service));
        return added;
    }

    /// The same, with a double that the test owns.
    template <class Interface, class Tag = void>
    void ReplaceLent(Interface& service) {
        Refill<Interface, Tag>(&service, nullptr);
    }

protected:
    ~ServiceSlots() { DestroyServices(); }

    /// Newest first. A subclass's destructor calls it, so that the services go while the subclass is whole.
    void DestroyServices();

private:
    struct Filled {
        std::size_t slot;
        std::shared_ptr<void> owned;
    };

    template <class Interface, class Tag>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    /// Ends in "[with Interface = …; Tag = …]", which names the slot in an error.
    template <class Interface, class Tag>
    static const char* SlotName() {
        return __PRETTY_FUNCTION__;
    }

    template <class Interface, class Tag>
    void Fill(void* service, std::shared_ptr<void> owned) {
        const std::size_t slot = SlotOf<Interface, Tag>();
        if (Find<Interface, Tag>() != nullptr) ThrowFilled(SlotName<Interface, Tag>());
        Put(slot, service, std::move(owned));
        PutDouble(slot, service);
    }

    template <class Interface, class Tag>
    void Refill(void* service, std::shared_ptr<void> owned) {
        if (sealed_) ThrowSealed(SlotName<Interface, Tag>());
        if (Find<Interface, Tag>() == nullptr) ThrowAbsent(SlotName<Interface, Tag>());
        Put(SlotOf<Interface, Tag>(), service, std::move(owned));
    }

    template <class Container>
    friend class Doubles;

    static std::size_t NewSlot();
    [[noreturn]] static void ThrowAbsent(std::string_view slotName);
    [[noreturn]] static void ThrowFilled(std::string_view slotName);
    [[noreturn]] static void ThrowSealed(std::string_view slotName);
    void Put(std::size_t slot, void* service, std::shared_ptr<void> owned);
    void PutDouble(std::size_t slot, void* displaced);

    std::vector<void*> slots_;
    std::vector<Filled> filled_;
    const SlotDoubles* doubles_ = nullptr;
    bool sealed_ = false;
    Lifetime lifetime_;
};

/// Doubles for the containers of type `Container` that use them. A double is made each time its slot is filled, from
/// the container and the service that it displaces (which it may forward to), so every launch of the game, restarts
/// included, gets its own. A second double for one slot displaces the first.
template <class Container>
class Doubles final : public SlotDoubles {
public:
    /// `make(Container&, Interface& displaced)` gives a `std::unique_ptr` to the double, or a plain pointer to one
    /// that somebody else owns.
    template <class Interface, class Tag = void, class MakeDouble>
    void Add(MakeDouble make) {
        makers_[ServiceSlots::SlotOf<Interface, Tag>()].push_back(
            [make = std::move(make)](ServiceSlots& slots, void* displaced) mutable -> Made {
                auto made = make(static_cast<Container&>(slots), *static_cast<Interface*>(displaced));
                if constexpr (std::is_pointer_v<decltype(made)>) {
                    return {static_cast<Interface*>(made), nullptr};
                } else {
                    Interface* const service = made.get();
                    return {service, std::shared_ptr<void>(std::move(made))};
                }
            });
    }

    /// The same with a double that the test owns, for every launch.
    template <class Interface, class Tag = void>
    void Lend(Interface& service) {
        makers_[ServiceSlots::SlotOf<Interface, Tag>()].push_back(
            [&service](ServiceSlots&, void*) -> Made { return {&service, nullptr}; });
    }
};

/// A peer that is made after the service which uses it, found in the container each time it is used: the service
/// names what it needs, and the order in which the container makes services and their subscriptions stays as it is.
template <class Interface, class Tag = void>
class Late {
public:
    explicit Late(const ServiceSlots& slots) : slots_(&slots) {}

    /// Throws while the peer has not been made.
    Interface& operator*() const { return slots_->Get<Interface, Tag>(); }
    Interface* operator->() const { return &**this; }
    /// Null while there is none, for a peer that a container may go without.
    Interface* Find() const { return slots_->Find<Interface, Tag>(); }

private:
    const ServiceSlots* slots_;
};

}  // namespace Vantor
