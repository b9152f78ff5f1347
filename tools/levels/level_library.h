#pragma once

#include <filesystem>
#include <string>

#include "gameplay/level/board.h"
#include "gameplay/setup/headless/content_tables.h"

namespace Levels {

using namespace Jastrel::Gameplay;

/// The content folder, as every command sees it.
class LevelLibrary {
public:
    explicit LevelLibrary(std::filesystem::path content) : content_(std::move(content)), tables_(content_) {}

    const ContentTables& Tables() const { return tables_; }
    /// A number stands for that level of the game; anything else is a path already.
    std::filesystem::path FileOf(const std::string& level) const;
    /// A ".txt" file holds a level in the text notation, any other one JSON. A level without a name is given its
    /// file's.
    Board Load(const std::string& level) const;

private:
    std::filesystem::path content_;
    ContentTables tables_;
};

}  // namespace Levels
