#pragma once

#include <array>
#include <span>

#include "gameplay/boosters/refilling_pool.h"
#include "gameplay/level/enums.h"

namespace Jastrel::Gameplay {

struct Board;
struct GameSettings;

namespace RefillingPoolUtils {

/// What each position in a level header's list of booster counts stands for.
inline constexpr std::array kBoostTypes{BoostType::CLOWN, BoostType::POLICE, BoostType::JOKER, BoostType::TOWTRUCK};

/// Counts past the fourth are ignored.
RefillingPool<BoostType> CreateBoostTypePool(std::span<const int> boostPool, int poolSeed);

}  // namespace RefillingPoolUtils

/// The garage's two pools for one game: the header's easy or regular lists, each shuffled from the garage seed.
class GaragePoolProvider {
public:
    GaragePoolProvider(const Board& board, const GameSettings& settings);

    /// How many taps each booster takes.
    RefillingPool<int>& Moves() { return moves_; }
    RefillingPool<BoostType>& Boosts() { return boosts_; }

    /// False when either pool is empty: such a level has no garage.
    bool CanGrant() const { return !moves_.IsEmpty() && !boosts_.IsEmpty(); }

    /// Whether every single tap earns a booster.
    bool IsBoostLevel() const;

private:
    RefillingPool<int> moves_;
    RefillingPool<BoostType> boosts_;
};

}  // namespace Jastrel::Gameplay
