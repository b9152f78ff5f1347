#include "server/database.h"

#include <random>

#include <fmt/format.h>

namespace Vantor::Server {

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
};

std::filesystem::path WithItsFolder(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    return file;
}

}  // namespace

Database::Database(const std::filesystem::path& file)
    : connection_(WithItsFolder(file), SqliteDatabase::Access::ReadWrite) {
    connection_.Execute("PRAGMA journal_mode = WAL");
    connection_.Execute("PRAGMA synchronous = FULL");
    connection_.Transaction([this] {
        for (const char* table : kTables) connection_.Execute(fmt::format("CREATE TABLE IF NOT EXISTS {}", table));
    });
}

Router::Handler Database::Transacted(Handler handler) {
    return [this, handler = std::move(handler)](const Call& call) {
        const std::lock_guard lock(mutex_);
        Reply reply;
        connection_.Transaction([&] { reply = handler(call, connection_); });
        return reply;
    };
}

std::string RandomId() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}  // namespace Vantor::Server
