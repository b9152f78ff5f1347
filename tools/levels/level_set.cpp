/*
 * Lists the game's boards by numbering the map levels, giving some of them the ids that the
 * tutorials name, and appending the event boards from a table.
 */
#include "tools/levels/level_set.h"

namespace Levels {
namespace {

constexpr int kMapIdBase = 1000;

constexpr struct {
    int firstId;
    int boards;
    int reachedAt;
} kEvents[] = {
    {2001, 5, 23},   // reward rush
    {2101, 15, 45},  // extended reward rush
    {2201, 9, 60},   // tropical adventure
    {2301, 5, 23},   // the reward rush's tutorial
};

}  // namespace

std::vector<Slot> AllSlots(const HardcodedTutorials& tutorials) {
    std::vector<Slot> slots;
    for (int level = 1; level <= kMapLevels; ++level) slots.push_back({level, kMapIdBase + level, level, level});
    for (const auto& [id, place] : tutorials.Places()) {
        // Works only while the list holds just the map in order, with level N at index N - 1.
        if (place.flow == 1) slots.at(place.level - 1).id = id;
    }
    for (const auto& event : kEvents) {
        for (int id = event.firstId; id < event.firstId + event.boards; ++id) {
            // The negative position is what makes IsEvent true.
            slots.push_back({id, id, -id, event.reachedAt});
        }
    }
    return slots;
}

}  // namespace Levels
