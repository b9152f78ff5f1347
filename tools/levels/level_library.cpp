#include "tools/levels/level_library.h"

#include <fmt/format.h>

#include "gameplay/setup/headless/level_file.h"
#include "gameplay/setup/level_error.h"
#include "gameplay/setup/notation/level_text.h"
#include "shared/files.h"

namespace Levels {

std::filesystem::path LevelLibrary::FileOf(const std::string& level) const {
    const std::optional<int> number = ParseInt(level);
    return number ? content_ / "levels" / fmt::format("{:03}.json", *number) : std::filesystem::path(level);
}

Board LevelLibrary::Load(const std::string& level) const {
    const std::filesystem::path file = FileOf(level);
    const std::string text = ReadFile(file);
    Board board = file.extension() == ".txt"
                      ? BlameLevel({.name = file.string()}, [&] { return ParseLevelText(text, tables_); })
                      : ParseLevelFile(text, file.string());
    if (!board.name) board.name = file.filename().string();
    return board;
}

}  // namespace Levels
