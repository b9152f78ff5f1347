/*
 * Derives a kind's rank from its index in one of two fixed lists.
 */
#include "gameplay/level/targets_info.h"

#include "shared/list.h"

namespace Jastrel::Gameplay::TargetsInfo {
namespace {

// The parameter's type includes the array's length, so both lists must stay equally long or
// `IconTargetOrder` stops compiling.
std::optional<int> Rank(const decltype(kSupported)& order, TargetType type) {
    const int rank = List::IndexOf(order, type);
    return rank < 0 ? std::nullopt : std::optional(rank);
}

}  // namespace

std::optional<int> TargetOrder(TargetType type) {
    return Rank(kSupported, type);
}

std::optional<int> IconTargetOrder(TargetType type) {
    return Rank(kSupportedByIcon, type);
}

int CompareByTargetOrder(TargetType a, TargetType b) {
    const auto rankA = TargetOrder(a);
    const auto rankB = TargetOrder(b);
    // `Snow` has rank 0 and `Taxi` rank 4, which gives -4: `Snow` goes first.
    return rankA && rankB ? *rankA - *rankB : 0;
}

}  // namespace Jastrel::Gameplay::TargetsInfo
