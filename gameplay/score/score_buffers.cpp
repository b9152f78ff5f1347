/*
 * Looks up points for matched runs and escaped cars, with a counter in each buffer that grows
 * until the move's end resets it.
 */
#include "gameplay/score/score_buffers.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Jastrel::Gameplay {
namespace {

// With rows 3:30 and 5:100, a count of 4 gives 30, 2 gives 0 and 9 gives 100.
int PointsFor(const PointsByCount& table, int count) {
    const auto above = table.upper_bound(count);
    return above == table.begin() ? 0 : std::prev(above)->second;
}

}  // namespace

CarMultiplyBuffer::CarMultiplyBuffer(PointsByCount countToPoints) : countToPoints_(std::move(countToPoints)) {}

int CarMultiplyBuffer::GetNext(int count) {
    ++combo_;
    score_ = PointsFor(countToPoints_, count) * combo_;
    return score_;
}

int CarMultiplyBuffer::GetCombo() {
    return std::exchange(combo_, 0);
}

CarRunBuffer::CarRunBuffer(PointsByCount countToPoints) : countToPoints_(std::move(countToPoints)) {}

int CarRunBuffer::GetNext() {
    // Stops at the number of rows.
    count_ = std::min(static_cast<int>(countToPoints_.size()), count_ + 1);
    result_ = PointsFor(countToPoints_, count_);
    return result_;
}

}  // namespace Jastrel::Gameplay
