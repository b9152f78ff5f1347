/*
 * Turns the whole player state into a hash and to and from JSON, each through the member list that
 * GameState declares, so a new field takes part once it is listed there.
 */
#include "app/state/model/game_state.h"

#include "app/liveops/model/live_op_models.h"
#include "app/shop/model/promo_offer.h"
#include "shared/storage/hash.h"
#include "shared/storage/json.h"

namespace Vantor {

std::int32_t GameState::GetHashCode() const {
    return Hash::GetHashCode(*this);
}

GameState GameState::FromJson(const JsonReader& json) {
    GameState state;
    JSON::PopulateMembers(json, state);
    return state;
}

void GameState::ToJson(JsonWriter& writer) const {
    JSON::WriteMembers(writer, *this);
}

}  // namespace Vantor
