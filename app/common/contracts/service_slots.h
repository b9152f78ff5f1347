#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// Owns services and finds them by their interface. `Tag` tells apart two services of one interface.
/// Each slot is filled once: a second service for it throws. A test fills just the slots that it needs, and one that
/// swaps a service for a double says so with `Replace`.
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

    /// Only for tests: puts a double in a filled slot. The service that it pushes out is kept until the others go,
    /// since whoever took it on the way still holds it.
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
    }

    template <class Interface, class Tag>
    void Refill(void* service, std::shared_ptr<void> owned) {
        if (Find<Interface, Tag>() == nullptr) ThrowAbsent(SlotName<Interface, Tag>());
        Put(SlotOf<Interface, Tag>(), service, std::move(owned));
    }

    static std::size_t NewSlot();
    [[noreturn]] static void ThrowAbsent(std::string_view slotName);
    [[noreturn]] static void ThrowFilled(std::string_view slotName);
    void Put(std::size_t slot, void* service, std::shared_ptr<void> owned);

    std::vector<void*> slots_;
    std::vector<Filled> filled_;
    Lifetime lifetime_;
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
