#pragma once

#include <filesystem>
#include <memory>

#include "server/router.h"
#include "shared/storage/sqlite.h"

namespace Vantor::Server {

/// What a handler sees of the database: statements inside the transaction that the call runs in. A "?" or "?N" marks
/// a parameter; the statements are written so that every backend reads them alike.
class Sql {
public:
    using Value = SqliteDatabase::Value;
    using Row = SqliteDatabase::Row;

    virtual ~Sql() = default;

    virtual std::vector<Row> Query(std::string_view sql, const std::vector<Value>& parameters = {}) = 0;
    /// Returns the number of rows the statement changed.
    virtual int Execute(std::string_view sql, const std::vector<Value>& parameters = {}) = 0;
    /// Holds back every other transaction that locks the same key until this one ends, so that what this one reads
    /// after the lock stays as it is. A write that reads before it writes takes one.
    virtual void Lock(std::string_view key) = 0;
};

/// Answered with 503: the database cannot be reached now, and nothing of the call was kept.
struct Unavailable : Refusal {
    explicit Unavailable(const std::string& why) : Refusal(503, why) {}
};

/// One version of the schema, in each backend's words.
struct Migration {
    std::vector<std::string> sqlite;
    std::vector<std::string> postgres;
};

/// Every version of the schema, oldest first. A database records the last one it has taken.
const std::vector<Migration>& Migrations();

/// The database was brought to a schema by a newer server, which this one would misread.
struct NewerSchema : std::runtime_error {
    explicit NewerSchema(std::int64_t version);
};

/// Brings the database to the last version, inside the caller's transaction. Throws `NewerSchema` for a database that
/// is past it.
void Migrate(Sql& sql, bool isPostgres);

/// How a store's connections are used, since it began.
struct PoolUse {
    int size = 0;  ///< the most that it keeps open; 0 where it keeps no pool
    int open = 0;
    int busy = 0;
    std::uint64_t waits = 0;     ///< calls that found every connection busy
    double waitSeconds = 0;      ///< the time they waited, together
    std::uint64_t timeouts = 0;  ///< calls that gave up waiting, and were answered 503
};

/// The last version that the database has taken; 0 before the first.
std::int64_t SchemaVersion(Sql& sql, bool isPostgres);

/// Whether opening a database brings its schema to the last version, as a server does, or leaves it as it is.
enum class Schema { Migrate, Keep };

/// Where the server keeps its state. Its own state is none: several servers may share one database.
class Store {
public:
    virtual ~Store() = default;
    /// Any thread may ask.
    virtual PoolUse Use() const { return {}; }
    /// Commits all of the work, before returning, or none of it. Throws `Unavailable` when the database is away.
    virtual void Write(const std::function<void(Sql&)>& work) = 0;
    /// The work sees one committed state, beside any writes.
    virtual void Read(const std::function<void(Sql&)>& work) = 0;
};

/// The server's database: a SQLite file in the data folder, or PostgreSQL when `url` begins with "postgresql://" or
/// "postgres://". Any thread may call it; each call gets a connection of its own.
class Database {
public:
    using Handler = std::function<Reply(const Call&, Sql&)>;

    /// A PostgreSQL database need not be up: the calls answer 503 until it is, and the schema is made then. It is
    /// reached through up to `connections` connections that stay open.
    Database(const std::string& url, const std::filesystem::path& dataFolder, int connections = 1,
             Schema schema = Schema::Migrate);
    ~Database();

    /// Runs the handler in a transaction, which is on the disk before the reply leaves.
    Router::Handler Writing(Handler handler);
    /// Runs the handler on the last committed state, beside any writes.
    Router::Handler Reading(Handler handler);
    /// Runs the work in a transaction, as `Writing` does, for callers that are not requests.
    void Write(const std::function<void(Sql&)>& work);
    /// Runs the work on the last committed state, as `Reading` does.
    void Read(const std::function<void(Sql&)>& work);
    PoolUse Use() const { return store_->Use(); }

private:
    std::unique_ptr<Store> store_;
};

/// The server's one SQLite file. SQLite alone orders the writes, as it does between several servers on one file.
/// A file that SQLite cannot read, or whose pages are damaged, is set aside beside it and a new one begun. The folder
/// is made for the server's eyes only, and so is a new file. To keep the schema, the file must be there, and it is only
/// read.
std::unique_ptr<Store> OpenSqliteStore(std::filesystem::path file, Schema schema = Schema::Migrate);

/// Writes run at PostgreSQL's read committed level: a statement sees what was committed before it began, a row that
/// another transaction updates is read again once that one ends, and `Sql::Lock` takes an advisory lock. A write
/// that deadlocks is run again.
/// It keeps up to `connections` connections open, and a call waits for one of them when all are busy.
std::unique_ptr<Store> OpenPostgresStore(std::string url, int connections, Schema schema = Schema::Migrate);

bool IsPostgresUrl(std::string_view url);

/// The PostgreSQL database that `url` names, without its password, for the log:
/// "postgresql://carpool@db.internal:5432/carpool".
std::string PostgresAddress(const std::string& url);

/// 32 hexadecimal digits that nobody can guess.
std::string RandomId();

}  // namespace Vantor::Server
