#pragma once

#include <set>

#include "app/map/contracts/i_map_screen.h"

namespace Vantor {

/// Which level buttons and feature elements answer a tap. At first all do.
class MapInputBlockade {
public:
    bool CheckEnabled(int level) const { return enabledAll_ || enabledIndexes_.contains(level); }
    bool CheckEnabled(MapElementType element) const { return enabledAll_ || enabledElements_.contains(element); }
    /// While only some answer, a lesson points at them, and the map must not slide them from under its hand.
    bool LetsMapMove() const { return enabledAll_; }

    /// Calls add up.
    void EnableOnly(int level) {
        enabledAll_ = false;
        enabledIndexes_.insert(level);
    }
    void EnableOnly(MapElementType element) {
        enabledAll_ = false;
        enabledElements_.insert(element);
    }
    void EnableAll() { *this = {}; }
    void DisableAll() {
        *this = {};
        enabledAll_ = false;
    }

private:
    std::set<int> enabledIndexes_;
    std::set<MapElementType> enabledElements_;
    bool enabledAll_ = true;
};

}  // namespace Vantor
