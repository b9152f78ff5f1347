#include <algorithm>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "gameplay/level/board_data.h"
#include "gameplay/setup/content_tables.h"
#include "gameplay/setup/create_settings.h"
#include "gameplay/setup/level_error.h"
#include "server/routes.h"
#include "shared/encoding.h"
#include "shared/storage/compression.h"
#include "shared/storage/json.h"
#include "shared/storage/json_writer.h"
#include "shared/storage/sqlite.h"
#include "shared/text.h"

namespace Vantor::Server {
namespace {

namespace fs = std::filesystem;

using namespace Jastrel::Gameplay;

constexpr char kBoardsFile[] = "boards.bin";
constexpr char kVersionsFile[] = "versions.json";
// The settings of the players in no test, whose rule tables every test shares.
constexpr char kSettingsFile[] = "settings_en_-1.bin";
constexpr char kLockFile[] = ".boards.lock";
// A designer who mistypes the key is not held up. Guesses from very many addresses, each of which makes a few, slow
// every address down, the designers too, at a volume that no designer's mistypes reach.
constexpr std::int64_t kFreeKeyFailures = 3;
constexpr std::int64_t kFreeKeyFailuresInAll = 100;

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

// Each folder of the storage tree that holds boards: one cluster holds one folder per app version.
std::vector<fs::path> BoardFolders(const fs::path& storage) {
    std::vector<fs::path> folders;
    std::error_code absent;
    for (const auto& cluster : fs::directory_iterator(storage, absent)) {
        if (!cluster.is_directory()) continue;
        for (const auto& version : fs::directory_iterator(cluster.path(), absent)) {
            if (fs::is_regular_file(version.path() / kBoardsFile)) folders.push_back(version.path());
        }
    }
    return folders;
}

// The newest of the storage tree's folders: they share their levels and their rule tables.
std::optional<fs::path> NewestFile(const fs::path& storage, const char* name) {
    std::optional<fs::path> newest;
    for (const fs::path& folder : BoardFolders(storage)) {
        const fs::path file = folder / name;
        if (fs::is_regular_file(file) && (!newest || fs::last_write_time(file) > fs::last_write_time(*newest))) {
            newest = file;
        }
    }
    return newest;
}

// The rule tables of the settings that the game downloads, so that a board is checked against what the game knows.
RuleTables StoredTables(const fs::path& file) {
    const JsonDocument settings = JsonDocument::Parse(Decompress(ReadFile(file)), file.string());
    const JsonReader root = settings.Root();
    return {JSON::Read<std::vector<Target>>(root["Targets"]), JSON::Read<std::vector<Blocker>>(root["Blocker"]),
            JSON::Read<std::vector<Score>>(root["Points"])};
}

// A board that the game could not start is never stored: on every device it would be a level that nobody can play.
void CheckBoard(const fs::path& storage, int id, const std::string& data) {
    const auto settings = NewestFile(storage, kSettingsFile);
    if (!settings) throw Refusal(500, "the storage holds no settings to check boards against");
    try {
        CheckStoredLevel(id, data, StoredTables(*settings));
    } catch (const LevelError& error) {
        throw Refusal(400, error.what());
    }
}

// Saves on several servers publish one after the other, each what the database holds once its own save is in.
class PublishingLock {
public:
    explicit PublishingLock(const fs::path& storage)
        : descriptor_(::open((storage / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (descriptor_ < 0 || ::flock(descriptor_, LOCK_EX) != 0) {
            throw std::runtime_error(fmt::format("{} cannot be locked", (storage / kLockFile).string()));
        }
    }
    ~PublishingLock() { ::close(descriptor_); }
    PublishingLock(const PublishingLock&) = delete;
    PublishingLock& operator=(const PublishingLock&) = delete;

private:
    int descriptor_;
};

// A new fingerprint makes every device fetch the boards again at its next start.
std::string WithNewFingerprint(const fs::path& file, const std::string& bytes, const std::string& changes) {
    const JsonDocument versions = JsonDocument::Parse(bytes, file);
    const std::string& fingerprint = versions.Root()["fingerprint"].AsString();
    return ReplaceAll(bytes, fingerprint, GetSha256Hash(fingerprint + changes));
}

std::string Changes(const std::vector<std::pair<int, std::string>>& boards) {
    std::string changes;
    for (const auto& [id, data] : boards) changes += fmt::format("|{}:{}", id, data);
    return changes;
}

std::string BoardReply(const std::string& data) {
    return JsonWriter().BeginObject().Key("data").String(data).EndObject().Text();
}

Reply GetBoard(const BoardRouteOptions& options, const Call& call, Sql& db) {
    const int id = BoardId(call.arguments.at(0));
    if (auto saved = SavedBoard(db, id)) return {.body = BoardReply(*saved)};
    if (const auto baked = NewestFile(options.storage, kBoardsFile)) {
        if (auto board = BoardFile(ReadFile(*baked)).Board(id)) return {.body = BoardReply(*board)};
    }
    // Board 0 is the blank template that a new board starts from, so it is there even when nobody has saved one.
    if (id == 0) return {.body = BoardReply("{}")};
    throw Refusal(400, fmt::format("no board {}", id));
}

// Every game holds the secret, so writing a level that every player gets takes a key of the designers' own. Wrong
// keys slow their address down as wrong passwords do; a refusal is answered rather than thrown, so that its count is
// kept.
std::optional<Reply> RefuseDesignerKey(const BoardRouteOptions& options, const Call& call, Sql& db) {
    if (options.designerKeyHash.empty()) throw Refusal(403, "this server takes no boards: it has no designer's key");
    const std::pair<std::string, std::int64_t> guessers[] = {
        {"designer-key/address/" + call.request.address, kFreeKeyFailures}, {"designer-key", kFreeKeyFailuresInAll}};
    const std::int64_t now = options.clock();
    for (const auto& [guesser, freeFailures] : guessers) {
        if (const std::int64_t wait = SecondsToWait(db, guesser, freeFailures, now); wait > 0) {
            return Reply::Error(429, fmt::format("too many wrong designer's keys: try again in {} s", wait));
        }
    }
    if (GetSha256Hash(call.request.Header(kDesignerKeyHeader)) != options.designerKeyHash) {
        for (const auto& guesser : guessers) CountFailure(db, guesser.first, now);
        return Reply::Error(403, "missing or wrong designer's key");
    }
    for (const auto& guesser : guessers) Forgive(db, guesser.first);
    return std::nullopt;
}

Reply SaveBoard(const BoardRouteOptions& options, const Call& call, Sql& db) {
    if (auto refusal = RefuseDesignerKey(options, call, db)) return *refusal;
    const int id = BoardId(call.arguments.at(0));
    const JsonDocument body = call.Body();
    const JsonReader root = body.Root();
    if (root["id"].AsString() != std::to_string(id)) throw Refusal(400, "the body names another board");
    const std::string& data = root["data"].AsString();
    CheckBoard(options.storage, id, data);
    if (options.refuseSaves) return {.body = "null"};
    db.Execute("INSERT INTO boards VALUES (?, ?) ON CONFLICT (id) DO UPDATE SET data = excluded.data",
               {std::int64_t{id}, data});
    return {.body = JsonWriter().BeginObject().Key("id").String(std::to_string(id)).EndObject().Text()};
}

}  // namespace

void AddBoardRoutes(Router& router, Database& database, BoardRouteOptions options) {
    router.Add("GET /content-data/boards/{boardId}",
               database.Reading([options](const Call& call, Sql& db) { return GetBoard(options, call, db); }));
    const auto store = database.Writing([options](const Call& call, Sql& db) { return SaveBoard(options, call, db); });
    // Published once the save is committed, so that what the tree gets is what the database holds.
    const auto save = [store, options, &database](const Call& call) {
        Reply reply = store(call);
        if (options.publish && reply.status == 200 && reply.body != "null")
            PublishSavedBoards(database, options.storage);
        return reply;
    };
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
    return WithNewFingerprint(file, bytes, Changes(saved));
}

void PublishSavedBoards(Database& database, const fs::path& storage) {
    const PublishingLock lock(storage);
    const auto saved = SavedBoards(database);
    if (saved.empty()) return;
    for (const fs::path& folder : BoardFolders(storage)) {
        BoardFile boards(ReadFile(folder / kBoardsFile));
        std::vector<std::pair<int, std::string>> changed;
        for (const auto& board : saved) {
            if (boards.Board(board.first) != board.second) changed.push_back(board);
        }
        if (changed.empty()) continue;
        // The boards first: a device that sees the new fingerprint finds them.
        WriteFile(folder / kBoardsFile, boards.PackedWith(changed));
        const fs::path versions = folder / kVersionsFile;
        if (fs::is_regular_file(versions)) {
            WriteFile(versions, WithNewFingerprint(versions, ReadFile(versions), Changes(changed)));
        }
    }
}

}  // namespace Vantor::Server
