/*
 * Keeps a game's goals sorted by handing the base collection a comparator, and answers questions
 * about them by id.
 */
#include "gameplay/level/game_settings.h"

#include "shared/list.h"

namespace Jastrel::Gameplay {

GameTargets::GameTargets()
    : IdedCollection([](const Ided<GameTarget>& a, const Ided<GameTarget>& b) {
          return TargetsInfo::CompareByTargetOrder(a.value.type, b.value.type);
      }) {}

bool GameTargets::IsIdOfType(int id, std::span<const TargetType> types) const {
    const GameTarget* target = TryGet(id);
    // The null test has to come first, as an id without a goal has no type to look at.
    return target != nullptr && List::Contains(types, target->type);
}

std::string GameTargets::ZazIds() const {
    std::vector<std::string> ids;
    for (const auto& target : Ordered()) ids.push_back(target.value.zazId);
    return Join(ids, "/");
}

}  // namespace Jastrel::Gameplay
