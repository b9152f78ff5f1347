#pragma once

#include <filesystem>
#include <string>

#include "gameplay/setup/content_tables.h"
#include "tools/levels/level_record.h"
#include "tools/levels/level_set.h"

namespace Levels {

/// The content folder, as every command sees it.
class LevelLibrary {
public:
    explicit LevelLibrary(std::filesystem::path content)
        : content_(std::move(content)), tables_(content_), slots_(AllSlots(tutorials_)) {}

    const std::filesystem::path& Folder() const { return content_; }
    const ContentTables& Tables() const { return tables_; }
    const HardcodedTutorials& Tutorials() const { return tutorials_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    /// Throws for a number that the game has no board for.
    const Slot& SlotOf(int number) const;

    std::filesystem::path FileOf(const Slot& slot) const;
    LevelRecord Read(const Slot& slot) const;
    void Write(const Slot& slot, const LevelRecord& record) const;

    /// A number stands for that level of the game, a ".txt" file holds a sketch, any other one JSON. A level without
    /// a name is given its file's.
    Board Load(const std::string& level) const;

private:
    std::filesystem::path content_;
    ContentTables tables_;
    HardcodedTutorials tutorials_;
    std::vector<Slot> slots_;
};

}  // namespace Levels
