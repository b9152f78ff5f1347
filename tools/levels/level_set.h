#pragma once

#include <optional>
#include <vector>

#include "gameplay/tutorial/hardcoded_tutorials.h"

namespace Levels {

using namespace Jastrel::Gameplay;

inline constexpr int kMapLevels = 120;
inline constexpr int kEpisodeLevels = 15;
inline constexpr int kFirstHardLevel = 18;

/// A board that the game ships. Its number is its place on the map, or the id of an event board.
struct Slot {
    int number = 0;
    int id = 0;
    int position = 0;
    int reachedAt = 0;  ///< the map level that a player has at least reached when meeting it

    bool IsEvent() const { return position < 0; }
};

/// The map, then the events.
std::vector<Slot> AllSlots(const HardcodedTutorials& tutorials);

/// The win rates, in percent, that a level may have.
struct Band {
    int low = 0;
    int high = 0;

    bool Contains(int rate) const { return rate >= low && rate <= high; }
};

inline constexpr Band kFirstLevelsBand{90, 100};
inline constexpr Band kNormalBand{55, 90};
inline constexpr Band kHardBand{20, 50};

inline bool IsAmongFirstLevels(int position) {
    return position >= 1 && position <= 10;
}

inline Band BandOf(int position, bool isHard) {
    return IsAmongFirstLevels(position) ? kFirstLevelsBand : isHard ? kHardBand : kNormalBand;
}

}  // namespace Levels
