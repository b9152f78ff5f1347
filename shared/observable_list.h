#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "shared/list.h"

namespace Jastrel::Shared {

/// A list that tells its callbacks what is about to be added or removed, while it still is as it was.
template <class T>
class ObservableList {
public:
    using Items = std::vector<T>;

    std::function<void(const Items&)> onAdd;
    std::function<void(const Items&)> onRemove;

    explicit ObservableList(Items items = {}) : items_(std::move(items)) {}

    const Items& Values() const { return items_; }

    void Add(const T& item) { AddRange({item}); }
    void AddRange(const Items& items) { InsertRange(items_.size(), items); }
    void Insert(std::size_t index, const T& item) { InsertRange(index, {item}); }

    void InsertRange(std::size_t index, const Items& items) {
        if (onAdd) onAdd(items);
        items_.insert(At(index), items.begin(), items.end());
    }

    /// The callback hears of the item even when the list does not hold it.
    bool Remove(const T& item) {
        if (onRemove) onRemove({item});
        const int index = List::IndexOf(items_, item);
        if (index >= 0) items_.erase(At(index));
        return index >= 0;
    }

    void Clear() { RemoveRange(0, items_.size()); }

    void RemoveRange(std::size_t index, std::size_t count) {
        if (onRemove) onRemove(Items(At(index), At(index + count)));
        items_.erase(At(index), At(index + count));
    }

    void RemoveAll(const std::function<bool(const T&)>& match) {
        if (onRemove) onRemove(List::FindAll(items_, match));
        std::erase_if(items_, match);
    }

private:
    auto At(std::size_t index) {
        if (index > items_.size()) throw std::out_of_range("The index is past the end of the list");
        return items_.begin() + static_cast<std::ptrdiff_t>(index);
    }

    Items items_;
};

}  // namespace Jastrel::Shared
