/*
 * Finds a level's file in the content folder and moves it between disk and memory. Load takes
 * text: a number goes through SlotOf and FileOf, other text is used as a path, and the extension
 * then picks the sketch or the JSON parser. Read and Write start from a slot that the caller
 * already holds.
 */
#include "tools/levels/level_library.h"

#include <fmt/format.h>

#include "gameplay/setup/level_error.h"
#include "shared/list.h"
#include "shared/storage/files.h"
#include "tools/levels/sketch.h"

namespace Levels {

const Slot& LevelLibrary::SlotOf(int number) const {
    if (const Slot* slot = List::Find(slots_, [&](const Slot& slot) { return slot.number == number; })) return *slot;
    throw std::invalid_argument(fmt::format("The game has no level {}", number));
}

std::filesystem::path LevelLibrary::FileOf(const Slot& slot) const {
    // Pads to at least three digits: map level 7 is levels/007.json, event board 2001 is
    // levels/events/2001.json.
    return content_ / (slot.IsEvent() ? "levels/events" : "levels") / fmt::format("{:03}.json", slot.number);
}

LevelRecord LevelLibrary::Read(const Slot& slot) const {
    return LevelRecord::Parse(ReadFile(FileOf(slot)), FileOf(slot).string());
}

void LevelLibrary::Write(const Slot& slot, const LevelRecord& record) const {
    WriteFile(FileOf(slot), record.ToString());
}

Board LevelLibrary::Load(const std::string& level) const {
    const std::optional<int> number = ParseInt(level);
    const std::filesystem::path file = number ? FileOf(SlotOf(*number)) : std::filesystem::path(level);
    const std::string text = ReadFile(file);
    Board board = file.extension() == ".txt"
                      ? BlameLevel({.name = file.string()}, [&] { return ParseSketch(*this, text).board; })
                      : LevelRecord::Parse(text, file.string()).board;
    if (!board.name) board.name = file.filename().string();
    return board;
}

}  // namespace Levels
