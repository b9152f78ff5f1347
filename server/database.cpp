#include "server/database.h"

#include <ctime>
#include <random>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "shared/log.h"
#include "shared/text.h"

namespace Vantor::Server {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTables[] = {
    "profiles (id TEXT PRIMARY KEY, name TEXT NOT NULL, country TEXT NOT NULL, data TEXT NOT NULL DEFAULT '',"
    " revision INTEGER NOT NULL DEFAULT 0, writer TEXT NOT NULL DEFAULT '')",
    "devices (token_hash TEXT PRIMARY KEY, profile TEXT NOT NULL)",
    "sign_ins (provider TEXT, network_id TEXT, profile TEXT NOT NULL, PRIMARY KEY (provider, network_id),"
    " UNIQUE (profile, provider))",
    "messages (id INTEGER PRIMARY KEY AUTOINCREMENT, channel TEXT NOT NULL, subchannel TEXT NOT NULL,"
    " type TEXT NOT NULL, body TEXT NOT NULL)",
    "levels (player TEXT PRIMARY KEY, level INTEGER NOT NULL)",
    "ab_tests (player TEXT PRIMARY KEY, test INTEGER NOT NULL)",
    "player_ids (player TEXT PRIMARY KEY, profile TEXT NOT NULL)",
    // A season's scores stay as they were when it ended: its standings are these rows.
    "league_scores (id INTEGER PRIMARY KEY AUTOINCREMENT, league TEXT NOT NULL, season INTEGER NOT NULL,"
    " player TEXT NOT NULL, bucket INTEGER NOT NULL, score INTEGER NOT NULL, UNIQUE (league, season, player))",
    "fake_players (profile TEXT PRIMARY KEY)",
};

constexpr const char* kIndexes[] = {
    "league_buckets ON league_scores (league, season, bucket)",
};

// Writers queue on SQLite's own lock for this long, which is far more than any one transaction takes.
constexpr int kBusyTimeoutMs = 10'000;

// SQLite's own words for a file that is not a database, or whose pages do not add up. Any other failure, such as a
// lock that another server holds, leaves the file where it is.
bool IsDamage(const SqliteError& error) {
    return Contains(error.what(), "file is not a database") || Contains(error.what(), "disk image is malformed");
}

void MakePrivateFolder(const fs::path& folder) {
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
}

// SQLite gives its journal files the mode of the database, so they are private too.
void MakePrivateFile(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor >= 0) ::close(descriptor);
}

void CheckAndPrepare(SqliteDatabase& db) {
    const auto verdict = db.Query("PRAGMA quick_check");
    if (verdict.empty() || verdict[0].Text(0) != "ok") {
        throw SqliteError("the database disk image is malformed: " + (verdict.empty() ? "" : verdict[0].Text(0)));
    }
    db.Execute("PRAGMA journal_mode = WAL");
    db.Transaction([&db] {
        for (const char* table : kTables) db.Execute(fmt::format("CREATE TABLE IF NOT EXISTS {}", table));
        for (const char* index : kIndexes) db.Execute(fmt::format("CREATE INDEX IF NOT EXISTS {}", index));
    });
}

// The file and its journals move together, so that a journal never meets another file.
void SetAside(const fs::path& file) {
    fs::path aside;
    for (int attempt = 0; aside.empty() || fs::exists(aside); ++attempt) {
        aside = fmt::format("{}.damaged-{}{}", file.string(), std::time(nullptr),
                            attempt == 0 ? "" : fmt::format("-{}", attempt));
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code absent;
        fs::rename(file.string() + suffix, aside.string() + suffix, absent);
    }
    Log::Error(fmt::format("{} is damaged: it is kept as {} and the server starts with an empty database",
                           file.string(), aside.filename().string()));
}

}  // namespace

class Database::Lease {
public:
    explicit Lease(Database& database) : database_(database) {
        {
            const std::lock_guard lock(database_.idleMutex_);
            if (!database_.idle_.empty()) {
                connection_ = std::move(database_.idle_.back());
                database_.idle_.pop_back();
            }
        }
        if (!connection_) connection_ = database_.Connect();
    }
    ~Lease() {
        const std::lock_guard lock(database_.idleMutex_);
        database_.idle_.push_back(std::move(connection_));
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    SqliteDatabase& operator*() const { return *connection_; }

private:
    Database& database_;
    std::unique_ptr<SqliteDatabase> connection_;
};

Database::Database(fs::path file) : file_(std::move(file)) {
    MakePrivateFolder(file_.parent_path());
    MakePrivateFile(file_);
    try {
        auto first = Connect();
        CheckAndPrepare(*first);
        idle_.push_back(std::move(first));
    } catch (const SqliteError& error) {
        if (!IsDamage(error)) throw;
        SetAside(file_);
        MakePrivateFile(file_);
        auto fresh = Connect();
        CheckAndPrepare(*fresh);
        idle_.push_back(std::move(fresh));
    }
}

Database::~Database() = default;

std::unique_ptr<SqliteDatabase> Database::Connect() const {
    auto connection = std::make_unique<SqliteDatabase>(file_, SqliteDatabase::Access::ReadWrite);
    connection->Query(fmt::format("PRAGMA busy_timeout = {}", kBusyTimeoutMs));
    connection->Execute("PRAGMA synchronous = FULL");
    return connection;
}

Router::Handler Database::Writing(Handler handler) {
    return [this, handler = std::move(handler)](const Call& call) {
        Reply reply;
        Write([&](SqliteDatabase& db) { reply = handler(call, db); });
        return reply;
    };
}

void Database::Write(const std::function<void(SqliteDatabase&)>& work) {
    const Lease connection(*this);
    (*connection).Transaction([&] { work(*connection); });
}

Router::Handler Database::Reading(Handler handler) {
    return [this, handler = std::move(handler)](const Call& call) {
        const Lease connection(*this);
        return handler(call, *connection);
    };
}

std::string RandomId() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}  // namespace Vantor::Server
