#pragma once

#include <memory>
#include <mutex>

#include "server/router.h"
#include "shared/sqlite.h"

namespace Vantor::Server {

/// The server's one SQLite file. Each call gets a connection of its own, so no call waits on another's request;
/// SQLite alone orders the writes, as it does between several servers on one file.
class Database {
public:
    using Handler = std::function<Reply(const Call&, SqliteDatabase&)>;

    /// A file that SQLite cannot read, or whose pages are damaged, is set aside beside it and a new one begun. The
    /// folder is made for the server's eyes only, and so is a new file.
    explicit Database(std::filesystem::path file);
    ~Database();

    /// Runs the handler in a transaction, which is on the disk before the reply leaves.
    Router::Handler Writing(Handler handler);
    /// Runs the handler on the last committed state, beside any writes.
    Router::Handler Reading(Handler handler);
    /// Runs the work in a transaction, as `Writing` does, for callers that are not requests.
    void Write(const std::function<void(SqliteDatabase&)>& work);

private:
    class Lease;

    std::unique_ptr<SqliteDatabase> Connect() const;

    std::filesystem::path file_;
    std::mutex idleMutex_;  ///< held only to take or return a connection
    std::vector<std::unique_ptr<SqliteDatabase>> idle_;
};

/// 32 hexadecimal digits that nobody can guess.
std::string RandomId();

}  // namespace Vantor::Server
