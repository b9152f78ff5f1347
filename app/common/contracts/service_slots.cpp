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
        slots_[last.slot] = nullptr;
    }
}

std::size_t ServiceSlots::NewSlot() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

namespace {

std::string_view Slot(std::string_view slotName) {
    return slotName.substr(slotName.rfind('['));
}

}  // namespace

void ServiceSlots::ThrowAbsent(std::string_view slotName) {
    throw std::logic_error(fmt::format("The service has not been created: {}", Slot(slotName)));
}

void ServiceSlots::ThrowFilled(std::string_view slotName) {
    throw std::logic_error(fmt::format("The slot holds a service already: {}", Slot(slotName)));
}

void ServiceSlots::Put(std::size_t slot, void* service, std::shared_ptr<void> owned) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    slots_[slot] = service;
    filled_.push_back({slot, std::move(owned)});
}

}  // namespace Vantor
