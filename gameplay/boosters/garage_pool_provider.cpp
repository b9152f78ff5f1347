/*
 * Turns the level header's lists into the garage's two draw pools, one of tap totals and one of
 * boosters. Both start from the same seed, but each pool has its own random source, so drawing
 * from one does not shift the other.
 */
#include "gameplay/boosters/garage_pool_provider.h"

#include <algorithm>
#include <optional>

#include "gameplay/level/board.h"
#include "gameplay/level/game_settings.h"
#include "gameplay/level/primitives.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {
namespace {

using HeaderList = std::optional<std::vector<int>>;

// A list the header lacks becomes an empty one, which in turn makes CanGrant false.
std::vector<int> ListForSeed(const GameSettings& settings, const HeaderList& easy, const HeaderList& regular) {
    return (settings.seeds.type == SeedType::Easy ? easy : regular).value_or(std::vector<int>{});
}

}  // namespace

// Each count becomes that many copies: {2, 0, 1} gives CLOWN, CLOWN, JOKER. A negative count adds
// nothing.
RefillingPool<BoostType> RefillingPoolUtils::CreateBoostTypePool(std::span<const int> boostPool, int poolSeed) {
    std::vector<BoostType> boosts;
    for (size_t i = 0; i < std::min(boostPool.size(), kBoostTypes.size()); ++i) {
        boosts.insert(boosts.end(), static_cast<size_t>(std::max(boostPool[i], 0)), kBoostTypes[i]);
    }
    return {std::move(boosts), poolSeed};
}

GaragePoolProvider::GaragePoolProvider(const Board& board, const GameSettings& settings)
    : moves_(ListForSeed(settings, board.easyBoostMoves, board.regularBoostMoves), settings.seeds.garage),
      boosts_(RefillingPoolUtils::CreateBoostTypePool(
          ListForSeed(settings, board.easyBoostPool, board.regularBoostPool), settings.seeds.garage)) {}

// Looks at the base pool instead of drawing, so asking does not advance the sequence.
bool GaragePoolProvider::IsBoostLevel() const {
    return CanGrant() && List::All(moves_.BasePool(), [](int total) { return total == 1; });
}

}  // namespace Jastrel::Gameplay
