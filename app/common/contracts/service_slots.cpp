/*
 * Keeps the table of slots and the list of owners in step, and raises the errors for misuse. `Put`
 * writes to both, and `DestroyServices` empties the list from its newest end. A double goes in
 * right after the service that it displaces, which stays owned.
 */
#include "app/common/contracts/service_slots.h"

#include <atomic>
#include <stdexcept>

#include <fmt/format.h>

namespace Vantor {

void ServiceSlots::DestroyServices() {
    lifetime_.End();
    while (!filled_.empty()) {
        const Filled last = std::move(filled_.back());
        filled_.pop_back();
        // `last` is released only at the end of the pass, so a service's destructor already finds
        // its own slot null.
        slots_[last.slot] = nullptr;
    }
}

std::size_t ServiceSlots::NewSlot() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

namespace {

std::string_view Slot(std::string_view slotName) {
    // Needs a '[' in the name: without one `rfind` gives `npos` and `substr` throws
    // `std::out_of_range`.
    return slotName.substr(slotName.rfind('['));
}

}  // namespace

void ServiceSlots::ThrowAbsent(std::string_view slotName) {
    throw std::logic_error(fmt::format("The service has not been created: {}", Slot(slotName)));
}

void ServiceSlots::ThrowFilled(std::string_view slotName) {
    throw std::logic_error(fmt::format("The slot holds a service already: {}", Slot(slotName)));
}

void ServiceSlots::ThrowSealed(std::string_view slotName) {
    throw std::logic_error(fmt::format(
        "The services have been handed out: those that took the old one would not see the double. Install it "
        "before they are made: {}",
        Slot(slotName)));
}

void ServiceSlots::PutDouble(std::size_t slot, void* displaced) {
    if (doubles_ == nullptr) return;
    const auto makers = doubles_->makers_.find(slot);
    if (makers == doubles_->makers_.end()) return;
    for (const auto& make : makers->second) {
        auto [service, owned] = make(*this, displaced);
        Put(slot, service, std::move(owned));
        // With makers A then B, B is given A's double, not the first service.
        displaced = service;
    }
}

void ServiceSlots::Put(std::size_t slot, void* service, std::shared_ptr<void> owned) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    slots_[slot] = service;
    filled_.push_back({slot, std::move(owned)});
}

}  // namespace Vantor
