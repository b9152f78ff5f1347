#pragma once

#include <cstddef>
#include <list>
#include <optional>

namespace Jastrel::Shared {

/// Those who hold a place without having shown yet what they came for, oldest first. Where places run out, the oldest
/// of them gives way to a newcomer: a crowd that never shows anything then only takes turns among its own places,
/// while a client that shows what it wants at once leaves the room long before its turn to give way comes.
template <class T>
class WaitingRoom {
public:
    using Place = typename std::list<T>::iterator;

    Place Enter(T who) { return waiting_.insert(waiting_.end(), std::move(who)); }
    /// Empties the place; one that is empty already stays so.
    void Leave(std::optional<Place>& place) {
        if (!place) return;
        waiting_.erase(*place);
        place.reset();
    }

    bool Empty() const { return waiting_.empty(); }
    std::size_t Size() const { return waiting_.size(); }
    /// The one who has waited longest; the room must not be empty.
    const T& Oldest() const { return waiting_.front(); }

private:
    std::list<T> waiting_;
};

}  // namespace Jastrel::Shared
