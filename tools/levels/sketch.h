#pragma once

#include "tools/levels/level_library.h"

/// A sketch is a level in the text notation, with its number in `level:` and its intended win rate in `rate:`.
namespace Levels {

struct Sketch {
    int number = 0;
    std::string text;
};

/// Each "level:" line begins a sketch.
std::vector<Sketch> SplitSketches(std::string_view text);

/// With a number, the header and the contents are completed as the game needs them.
LevelRecord ParseSketch(const LevelLibrary& library, std::string_view text);

/// Leaves out what tuning chooses.
std::string DrawSketch(const LevelLibrary& library, const Slot& slot, const LevelRecord& record);

}  // namespace Levels
