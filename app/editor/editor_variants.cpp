/*
 * Gives test play a fresh game state in which four boost types hold the largest count an int can
 * store.
 */
#include "app/editor/editor_variants.h"

#include <limits>

namespace Vantor::Editor {

EditorGameStateService::EditorGameStateService() : state_(std::make_unique<Vantor::GameState>()) {
    for (const BoostType type : {BoostType::CLOWN, BoostType::POLICE, BoostType::JOKER, BoostType::TOWTRUCK}) {
        state_->boosts.SetBoostCount(type, std::numeric_limits<int>::max());
    }
}

}  // namespace Vantor::Editor
