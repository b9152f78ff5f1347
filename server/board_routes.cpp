#include <algorithm>

#include <fmt/format.h>

#include "gameplay/level/board_data.h"
#include "server/routes.h"
#include "shared/encoding.h"
#include "shared/storage/compression.h"
#include "shared/storage/json_writer.h"
#include "shared/storage/sqlite.h"
#include "shared/text.h"

namespace Vantor::Server {
namespace {

namespace fs = std::filesystem;

constexpr char kBoardsFile[] = "boards.bin";
constexpr char kVersionsFile[] = "versions.json";

// A board id is a plain decimal number, negative ones included: the editor may save under any id it is given.
int BoardId(const std::string& segment) {
    const std::string_view digits = segment.starts_with('-') ? std::string_view(segment).substr(1) : segment;
    const bool plain =
        !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    const auto id = plain ? ParseInt(segment) : std::nullopt;
    if (!id) throw Refusal(400, "a board id is an integer");
    return *id;
}

std::optional<std::string> SavedBoard(Sql& db, int id) {
    const auto rows = db.Query("SELECT data FROM boards WHERE id = ?", {std::int64_t{id}});
    return rows.empty() ? std::nullopt : std::optional(rows[0].Text(0));
}

std::vector<std::pair<int, std::string>> SavedBoards(Database& database) {
    std::vector<std::pair<int, std::string>> boards;
    database.Read([&](Sql& db) {
        for (const auto& row : db.Query("SELECT id, data FROM boards ORDER BY id")) {
            boards.emplace_back(static_cast<int>(row.Integer(0)), row.Text(1));
        }
    });
    return boards;
}

// The baked boards are a zlib-packed SQLite file of the table `boards(id, data)`. It is unpacked into a folder of its
// own, changed there, and packed again.
class BoardFile {
public:
    explicit BoardFile(const std::string& packed) {
        WriteFile(file_, Decompress(packed));
        database_.emplace(file_, SqliteDatabase::Access::ReadWrite);
    }

    std::optional<std::string> Board(int id) {
        const auto rows = database_->Query("SELECT data FROM boards WHERE id = ?", {std::int64_t{id}});
        return rows.empty() ? std::nullopt : std::optional(rows[0].Text(0));
    }

    std::string PackedWith(const std::vector<std::pair<int, std::string>>& saved) {
        database_->Transaction([&] {
            for (const auto& [id, data] : saved) {
                database_->Execute("INSERT OR REPLACE INTO boards VALUES (?, ?)", {std::int64_t{id}, data});
            }
        });
        database_.reset();
        return Compress(ReadFile(file_));
    }

private:
    TemporaryFolder folder_;
    fs::path file_ = folder_ / "Boards.db";
    std::optional<SqliteDatabase> database_;
};

// The newest storage tree's boards: one cluster holds one folder per app version, and they share their levels.
std::optional<fs::path> BakedBoards(const fs::path& storage) {
    std::optional<fs::path> newest;
    std::error_code absent;
    for (const auto& cluster : fs::directory_iterator(storage, absent)) {
        for (const auto& version : fs::directory_iterator(cluster.path(), absent)) {
            const fs::path file = version.path() / kBoardsFile;
            if (fs::is_regular_file(file) && (!newest || fs::last_write_time(file) > fs::last_write_time(*newest))) {
                newest = file;
            }
        }
    }
    return newest;
}

std::string BoardReply(const std::string& data) {
    return JsonWriter().BeginObject().Key("data").String(data).EndObject().Text();
}

Reply GetBoard(const BoardRouteOptions& options, const Call& call, Sql& db) {
    const int id = BoardId(call.arguments.at(0));
    if (auto saved = SavedBoard(db, id)) return {.body = BoardReply(*saved)};
    if (const auto baked = BakedBoards(options.storage)) {
        if (auto board = BoardFile(ReadFile(*baked)).Board(id)) return {.body = BoardReply(*board)};
    }
    // Board 0 is the blank template that a new board starts from, so it is there even when nobody has saved one.
    if (id == 0) return {.body = BoardReply("{}")};
    throw Refusal(400, fmt::format("no board {}", id));
}

Reply SaveBoard(const BoardRouteOptions& options, const Call& call, Sql& db) {
    const int id = BoardId(call.arguments.at(0));
    const JsonDocument body = call.Body();
    const JsonReader root = body.Root();
    if (root["id"].AsString() != std::to_string(id)) throw Refusal(400, "the body names another board");
    const std::string& data = root["data"].AsString();
    Jastrel::Gameplay::BoardData::Parse(data, "data");  // a record that the game cannot read is never stored
    if (options.refuseSaves) return {.body = "null"};
    db.Execute("INSERT INTO boards VALUES (?, ?) ON CONFLICT (id) DO UPDATE SET data = excluded.data",
               {std::int64_t{id}, data});
    return {.body = JsonWriter().BeginObject().Key("id").String(std::to_string(id)).EndObject().Text()};
}

}  // namespace

void AddBoardRoutes(Router& router, Database& database, BoardRouteOptions options) {
    router.Add("GET /content-data/boards/{boardId}",
               database.Reading([options](const Call& call, Sql& db) { return GetBoard(options, call, db); }));
    const auto save = database.Writing([options](const Call& call, Sql& db) { return SaveBoard(options, call, db); });
    router.Add("POST /content-data/boards/{boardId}", save);
    // The editor saves to the storage's base address followed by the id alone.
    router.Add("POST /{boardId}", save);
}

std::string WithSavedBoards(Database& database, const fs::path& file, std::string bytes) {
    const std::string name = file.filename().string();
    if (name != kBoardsFile && name != kVersionsFile) return bytes;
    const auto saved = SavedBoards(database);
    if (saved.empty()) return bytes;
    if (name == kBoardsFile) return BoardFile(bytes).PackedWith(saved);

    // A new fingerprint makes every device fetch the boards again at its next start.
    JsonDocument versions = JsonDocument::Parse(bytes, file);
    std::string digest = versions.Root()["fingerprint"].AsString();
    for (const auto& [id, data] : saved) digest += fmt::format("|{}:{}", id, data);
    return ReplaceAll(bytes, versions.Root()["fingerprint"].AsString(), GetSha256Hash(digest));
}

}  // namespace Vantor::Server
