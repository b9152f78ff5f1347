/*
 * Holds how far a goal has come against its total, and adds such pairs part by part: 3/10 and 2/5
 * make 5/15.
 */
#pragma once

#include <string>

namespace Jastrel::Gameplay {

struct ProgressModel {
    int current = 0;
    int total = 0;

    /// For instance "3/10".
    std::string ToString() const { return std::to_string(current) + "/" + std::to_string(total); }

    friend ProgressModel operator+(ProgressModel a, ProgressModel b) {
        return {a.current + b.current, a.total + b.total};
    }
    bool operator==(const ProgressModel&) const = default;
};

}  // namespace Jastrel::Gameplay
