/*
 * Reads the header and the contents from one parsed JSON document and joins them into a board that
 * holds its contents by shared pointer.
 */
#include "gameplay/setup/level_file.h"

#include "shared/storage/json.h"

namespace Jastrel::Gameplay {

Board ParseLevelFile(std::string_view json, std::string name) {
    const JsonDocument document = JsonDocument::Parse(json, std::move(name));
    auto level = JSON::Read<Board>(document.Root()["header"]);
    level.boardData = std::make_shared<BoardData>(BoardData::Read(document.Root()["contents"]));
    return level;
}

}  // namespace Jastrel::Gameplay
