/*
 * Supplies the comparison that sorts the collection: entries are ordered by their goals' types,
 * not by their ids.
 */
#include "gameplay/targets/target_strategies.h"

#include "gameplay/level/targets_info.h"

namespace Jastrel::Gameplay {

TargetStrategies::TargetStrategies()
    : IdedCollection([](const Ided<ITargetStrategy*>& a, const Ided<ITargetStrategy*>& b) {
          return TargetsInfo::CompareByTargetOrder(a.value->Type(), b.value->Type());
      }) {}

}  // namespace Jastrel::Gameplay
