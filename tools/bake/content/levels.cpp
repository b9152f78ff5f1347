/*
 * Reads level files into a map by board id, then writes that map's contents into a temporary
 * SQLite file whose bytes are returned. Headers are checked here but stay out of the database.
 */
#include "tools/bake/content/levels.h"

#include <fmt/format.h>

#include "gameplay/level/board.h"
#include "shared/storage/sqlite.h"
#include "tools/bake/content/strict_reader.h"
#include "tools/common/file_tree.h"

namespace Bake {

Levels ReadLevels(const std::filesystem::path& folder) {
    using namespace Jastrel::Gameplay;
    Levels levels;
    for (const auto& file : Tools::FilesBelow(folder, ".json")) {
        const JsonDocument document = ReadJsonFile(folder / file);
        const JsonReader header = document.Root()["header"];
        const JsonReader contents = document.Root()["contents"];
        const int id = ReadStrictly<Board>(header).id;
        // The parsed board is dropped, since the text itself is what gets stored. Unlike the
        // header, it does not pass through `ReadStrictly`.
        BoardData::Read(contents);
        // An id already present keeps its first level, so `known` still names the earlier file for
        // the error.
        const auto [known, added] = levels.try_emplace(id, Level{file, header.Text(), contents.Text()});
        if (!added) header.Fail(fmt::format("the id {} is taken by {}", id, known->second.file.string()));
    }
    return levels;
}

std::string MakeBoardDatabase(const Levels& levels) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder / "Boards.db";
    SqliteDatabase database(file, SqliteDatabase::Access::ReadWrite);
    database.Transaction([&] {
        database.Execute("CREATE TABLE boards (id INTEGER PRIMARY KEY, data TEXT NOT NULL)");
        // The map yields ascending ids, so row order does not depend on file names.
        for (const auto& [id, level] : levels) {
            database.Execute("INSERT INTO boards VALUES (?, ?)", {std::int64_t{id}, level.contents});
        }
    });
    return ReadFile(file);
}

}  // namespace Bake
