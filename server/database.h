#pragma once

#include <mutex>

#include "server/router.h"
#include "shared/sqlite.h"

namespace Vantor::Server {

/// The server's one SQLite file.
class Database {
public:
    using Handler = std::function<Reply(const Call&, SqliteDatabase&)>;

    explicit Database(const std::filesystem::path& file);

    /// Runs each call of the handler alone and in a transaction, which is on the disk before the reply leaves.
    Router::Handler Transacted(Handler handler);

private:
    std::mutex mutex_;
    SqliteDatabase connection_;
};

/// 32 hexadecimal digits that nobody can guess.
std::string RandomId();

}  // namespace Vantor::Server
