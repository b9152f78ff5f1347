#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace Jastrel::Shared {

template <class T>
struct Ided {
    int id = 0;
    T value{};
};

/// Values by id, with a sorted view beside the order of their slots. A new entry takes the slot that was freed last.
/// The view holds copies, so `T` is a small record or a pointer.
template <class T>
class IdedCollection {
public:
    /// Negative when `a` comes before `b`. Entries that compare equal keep their slot order.
    using Comparison = int (*)(const Ided<T>& a, const Ided<T>& b);

    explicit IdedCollection(Comparison comparison) : comparison_(comparison) {}

    void Add(int id, T value) {
        if (ContainsKey(id)) throw std::invalid_argument(fmt::format("The id {} is already in the collection", id));
        if (freeSlots_.empty()) {
            slots_.emplace_back(Ided<T>{id, std::move(value)});
        } else {
            slots_[freeSlots_.back()] = Ided<T>{id, std::move(value)};
            freeSlots_.pop_back();
        }
        RecreateOrdered();
    }

    void Remove(int id) {
        for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
            if (!slots_[slot] || slots_[slot]->id != id) continue;
            slots_[slot].reset();
            freeSlots_.push_back(slot);
        }
        RecreateOrdered();
    }

    void Set(int id, T value) {
        Remove(id);
        Add(id, std::move(value));
    }

    /// Null when the id is absent.
    const T* TryGet(int id) const {
        const auto entry = std::find_if(ordered_.begin(), ordered_.end(), [id](const auto& e) { return e.id == id; });
        return entry == ordered_.end() ? nullptr : &entry->value;
    }

    const T& operator[](int id) const {
        if (const T* value = TryGet(id)) return *value;
        throw std::out_of_range(fmt::format("The id {} is not in the collection", id));
    }

    bool ContainsKey(int id) const { return TryGet(id) != nullptr; }
    int Count() const { return static_cast<int>(ordered_.size()); }
    const std::vector<Ided<T>>& Ordered() const { return ordered_; }
    const Ided<T>& First() const { return ordered_.at(0); }

    /// In slot order, not the sorted one.
    std::vector<int> Keys() const { return InSlotOrder(&Ided<T>::id); }
    std::vector<T> Values() const { return InSlotOrder(&Ided<T>::value); }

private:
    template <class Part>
    std::vector<Part> InSlotOrder(Part Ided<T>::* part) const {
        std::vector<Part> parts;
        for (const auto& slot : slots_) {
            if (slot) parts.push_back(*slot.*part);
        }
        return parts;
    }

    /// An insertion sort, because a comparison that calls unranked entries equal to all others is no strict weak order.
    void RecreateOrdered() {
        ordered_.clear();
        for (const auto& slot : slots_) {
            if (!slot) continue;
            auto place = ordered_.end();
            while (place != ordered_.begin() && comparison_(*slot, *(place - 1)) < 0) --place;
            ordered_.insert(place, *slot);
        }
    }

    Comparison comparison_;
    std::vector<std::optional<Ided<T>>> slots_;
    std::vector<std::size_t> freeSlots_;
    std::vector<Ided<T>> ordered_;
};

}  // namespace Jastrel::Shared
