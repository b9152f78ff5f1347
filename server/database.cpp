/*
 * Keeps the server's data in SQLite or PostgreSQL behind one interface, chosen by the address at
 * construction. A route's handler is wrapped so that its call goes through the store, which lends
 * it a connection, and through a check of its text parameters before any SQL runs. The SQLite
 * store is here: it makes its files private, checks them, moves a damaged database aside and
 * shares a pool of connections among the threads. The schema is an ordered list of migrations for
 * both backends, which must have been run before the first handler uses a table.
 */
#include "server/database.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shared/log.h"
#include "shared/names.h"
#include "shared/text.h"

namespace Vantor::Server {

namespace fs = std::filesystem;

namespace {

// Writers queue on SQLite's own lock for this long, which is far more than any one transaction takes.
constexpr int kBusyTimeoutMs = 10'000;

// SQLite's own words for a file that is not a database, or whose pages do not add up. Any other failure, such as a
// lock that another server holds, leaves the file where it is.
bool IsDamage(const SqliteError& error) {
    return Contains(error.what(), "file is not a database") || Contains(error.what(), "disk image is malformed");
}

// One that is there already is made private too: it holds the players' tokens and saves.
void MakePrivateFolder(const fs::path& folder) {
    fs::create_directories(folder);
    // `replace` drops whatever the group and others could do before, which adding the owner's
    // rights would leave in place.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
}

// SQLite gives new journal files the mode of the database, so they are private too. A file that is there already,
// and journals that an older server or a copy left, are made private as well: they hold the players' tokens and saves.
void MakePrivateFile(const fs::path& file) {
    // Without O_TRUNC, a database that is there keeps its content. The mode given here counts only
    // for a file that this call creates, which is why the `fchmod` below follows for one that is
    // older.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw std::runtime_error(fmt::format("{} cannot be opened: {}", file.string(), strerror(errno)));
    const int made = ::fchmod(descriptor, 0600);
    ::close(descriptor);
    if (made != 0)
        throw std::runtime_error(fmt::format("{} cannot be made private: {}", file.string(), strerror(errno)));
    for (const char* journal : {"-wal", "-shm"}) {
        std::error_code absent;
        // A database often has no journals at this point, so a missing one goes into `absent`
        // instead of throwing.
        fs::permissions(file.string() + journal, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::replace, absent);
    }
}

// Lets work written against `Sql` run on one SQLite connection. It begins and ends no transaction:
// that is up to whoever made it, as `Write` and `CheckAndPrepare` do.
class SqliteSql final : public Sql {
public:
    explicit SqliteSql(SqliteDatabase& db) : db_(db) {}
    std::vector<Row> Query(std::string_view sql, const std::vector<Value>& parameters) override {
        return db_.Query(sql, parameters);
    }
    int Execute(std::string_view sql, const std::vector<Value>& parameters) override {
        return db_.Execute(sql, parameters);
    }
    // A write transaction holds SQLite's one write lock from its start, so writers take turns anyway.
    void Lock(std::string_view) override {}

private:
    SqliteDatabase& db_;
};

// The order matters: the check comes before anything here writes to the file, the journal mode is
// set outside a transaction because SQLite cannot switch to WAL inside one, and the migrations
// come last, in a single transaction, so that tables and the version rows that vouch for them are
// committed together.
void CheckAndPrepare(SqliteDatabase& db) {
    // SQLite answers with the single row "ok" when it finds nothing, else with a row for each
    // problem, the first of which goes into the message. No row at all counts as damage too.
    const auto verdict = db.Query("PRAGMA quick_check");
    if (verdict.empty() || verdict[0].Text(0) != "ok") {
        // These words must keep the phrase that `IsDamage` looks for. Without it, a failed check
        // would end the server's start instead of setting the file aside.
        throw SqliteError("the database disk image is malformed: " + (verdict.empty() ? "" : verdict[0].Text(0)));
    }
    // The mode is stored in the database file, so the connections that `Connect` opens later find
    // it set. With WAL, readers go on while another connection writes.
    db.Execute("PRAGMA journal_mode = WAL");
    db.Transaction([&db] {
        SqliteSql sql(db);
        Migrate(sql, false);
    });
}

// The file and its journals move together, so that a journal never meets another file.
void SetAside(const fs::path& file) {
    fs::path aside;
    // Looks for a name that is still free, so that an earlier damaged file is never overwritten.
    // At second 1000 the first try is `server.db.damaged-1000`; if that exists, the next is
    // `server.db.damaged-1000-1`, then `-2`. The empty path only makes the loop run a first time.
    for (int attempt = 0; aside.empty() || fs::exists(aside); ++attempt) {
        aside = fmt::format("{}.damaged-{}{}", file.string(), std::time(nullptr),
                            attempt == 0 ? "" : fmt::format("-{}", attempt));
    }
    // The suffixes are added to both names alike, so SQLite still finds the journals beside the
    // file that was set aside. One that does not exist is passed over.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code absent;
        fs::rename(file.string() + suffix, aside.string() + suffix, absent);
    }
    Log::Error(fmt::format("{} is damaged: it is kept as {} and the server starts with an empty database",
                           file.string(), aside.filename().string()));
}

// Lends each call a connection of its own, so that two threads never share one. The pool starts
// with a single connection and grows to the largest number of calls that have run at the same
// time; the connections stay open until the store ends.
class SqliteStore final : public Store {
public:
    SqliteStore(fs::path file, Schema schema) : file_(std::move(file)) {
        // `Keep` takes the database as it is: nothing is created, made private, checked or
        // migrated, and this connection can only read.
        if (schema == Schema::Keep) {
            idle_.push_back(std::make_unique<SqliteDatabase>(file_, SqliteDatabase::Access::ReadOnly));
            return;
        }
        // The folder comes first, as the file is created inside it. Both come before the first
        // connection, so SQLite never writes the players' data into a file that others may read.
        MakePrivateFolder(file_.parent_path());
        MakePrivateFile(file_);
        // `first` belongs to this block, so when the check throws, its connection is closed before
        // the handler renames the file.
        try {
            auto first = Connect();
            CheckAndPrepare(*first);
            idle_.push_back(std::move(first));
        } catch (const SqliteError& error) {
            // A locked file or a full disk must not cost the players their data, so such errors go
            // on to the caller. `NewerSchema` is no `SqliteError` and passes this handler by: a
            // database of a newer server stays where it is.
            if (!IsDamage(error)) throw;
            SetAside(file_);
            MakePrivateFile(file_);
            // This second round has no handler of its own. If the new file fails as well, the
            // constructor throws rather than setting aside one file after another.
            auto fresh = Connect();
            CheckAndPrepare(*fresh);
            idle_.push_back(std::move(fresh));
        }
    }

    void Write(const std::function<void(Sql&)>& work) override {
        // Declared first and so destroyed last: the connection returns to the pool only when the
        // transaction has ended and `sql` is gone.
        const Lease connection(*this);
        SqliteSql sql(*connection);
        (*connection).Transaction([&] { work(sql); });
    }

    // The work runs without a transaction around it. A commit by a writer can fall between two of
    // its queries, so work that needs them to agree has to ask in one statement.
    void Read(const std::function<void(Sql&)>& work) override {
        const Lease connection(*this);
        SqliteSql sql(*connection);
        work(sql);
    }

private:
    // Holds one connection for the length of a call. The destructor gives it back when the work
    // throws as well, so a refused request does not shrink the pool.
    class Lease {
    public:
        explicit Lease(SqliteStore& store) : store_(store) {
            {
                // The inner block ends the lock before `Connect` below, so that opening a file
                // never holds up the threads that only want an idle connection.
                const std::lock_guard lock(store_.idleMutex_);
                if (!store_.idle_.empty()) {
                    // The connection returned last is taken first, so under light load the same
                    // few are used again and again.
                    connection_ = std::move(store_.idle_.back());
                    store_.idle_.pop_back();
                }
            }
            // If opening fails, the constructor throws and the destructor does not run, so no null
            // connection gets into the pool.
            if (!connection_) connection_ = store_.Connect();
        }
        ~Lease() {
            const std::lock_guard lock(store_.idleMutex_);
            store_.idle_.push_back(std::move(connection_));
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        SqliteDatabase& operator*() const { return *connection_; }

    private:
        SqliteStore& store_;
        std::unique_ptr<SqliteDatabase> connection_;
    };

    // Both settings below belong to a connection, not to the file, so they are made anew on each
    // one. Without the timeout, a writer that meets another's lock would fail at once instead of
    // queueing.
    std::unique_ptr<SqliteDatabase> Connect() const {
        auto connection = std::make_unique<SqliteDatabase>(file_, SqliteDatabase::Access::ReadWrite);
        connection->Query(fmt::format("PRAGMA busy_timeout = {}", kBusyTimeoutMs));
        // With WAL, this syncs the journal at each commit, so a save that was answered as stored
        // survives a power cut.
        connection->Execute("PRAGMA synchronous = FULL");
        return connection;
    }

    // Not changed after construction, so `Connect` reads it without the mutex.
    fs::path file_;
    std::mutex idleMutex_;  ///< held only to take or return a connection
    // Only connections that no call is using. `idleMutex_` guards it from the end of the
    // constructor on.
    std::vector<std::unique_ptr<SqliteDatabase>> idle_;
};

// A text that PostgreSQL cannot keep as it is given is refused before anything is stored, on either backend: its text
// type ends at a NUL and takes only UTF-8, so a save would be cut short or fail, and the client would send it again.
class TextCheckingSql final : public Sql {
public:
    // Made anew for each `Read` or `Write`, and holds only a reference to the store's `Sql`, so
    // work must not keep it beyond its call.
    explicit TextCheckingSql(Sql& sql) : sql_(sql) {}
    std::vector<Row> Query(std::string_view sql, const std::vector<Value>& parameters) override {
        // Only the parameters are checked, not the statement. A text from a client therefore has
        // to be passed as a parameter, never built into the SQL.
        Check(parameters);
        return sql_.Query(sql, parameters);
    }
    int Execute(std::string_view sql, const std::vector<Value>& parameters) override {
        Check(parameters);
        return sql_.Execute(sql, parameters);
    }
    void Lock(std::string_view key) override {
        // The key is wrapped as a text value to pass the same check, so a bad key is refused also
        // on SQLite, where the lock itself does nothing.
        Check({std::string(key)});
        sql_.Lock(key);
    }

private:
    static void Check(const std::vector<Value>& parameters) {
        for (const Value& parameter : parameters) {
            const auto* text = std::get_if<std::string>(&parameter);
            // Numbers and other values that are not text have nothing to check.
            if (text == nullptr) continue;
            // This needs a test of its own because a NUL is valid UTF-8: the four bytes of "ab\0c"
            // would pass the next line. `find` searches the whole length and does not stop at the
            // NUL as a C string function would.
            if (text->find('\0') != std::string::npos) throw Refusal(400, "a text holds a NUL character");
            if (!IsUtf8(*text)) throw Refusal(400, "a text is not UTF-8");
        }
    }

    Sql& sql_;
};

}  // namespace

// The schema is one table of statements, each long one split across literals at a clause.
// NOLINTBEGIN(readability-function-size, bugprone-suspicious-missing-comma)
const std::vector<Migration>& Migrations() {
    // A season's scores stay as they were when it ended: its standings are the league_scores rows.
    static const std::vector<Migration> migrations = {
        {.sqlite =
             {
                 "CREATE TABLE IF NOT EXISTS profiles (id TEXT PRIMARY KEY, name TEXT NOT NULL, country TEXT NOT NULL,"
                 " data TEXT NOT NULL DEFAULT '', revision INTEGER NOT NULL DEFAULT 0, writer TEXT NOT NULL DEFAULT "
                 "'')",
                 "CREATE TABLE IF NOT EXISTS devices (token_hash TEXT PRIMARY KEY, profile TEXT NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS sign_ins (provider TEXT, network_id TEXT, profile TEXT NOT NULL,"
                 " PRIMARY KEY (provider, network_id), UNIQUE (profile, provider))",
                 "CREATE TABLE IF NOT EXISTS messages (id INTEGER PRIMARY KEY AUTOINCREMENT, channel TEXT NOT NULL,"
                 " subchannel TEXT NOT NULL, type TEXT NOT NULL, body TEXT NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS levels (player TEXT PRIMARY KEY, level INTEGER NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS ab_tests (player TEXT PRIMARY KEY, test INTEGER NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS player_ids (player TEXT PRIMARY KEY, profile TEXT NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS league_scores (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                 " league TEXT NOT NULL, season INTEGER NOT NULL, player TEXT NOT NULL, bucket INTEGER NOT NULL,"
                 " score INTEGER NOT NULL, UNIQUE (league, season, player))",
                 "CREATE TABLE IF NOT EXISTS fake_players (profile TEXT PRIMARY KEY)",
                 "CREATE INDEX IF NOT EXISTS league_buckets ON league_scores (league, season, bucket)",
             },
         .postgres =
             {
                 "CREATE TABLE IF NOT EXISTS profiles (id TEXT PRIMARY KEY, name TEXT NOT NULL, country TEXT NOT NULL,"
                 " data TEXT NOT NULL DEFAULT '', revision BIGINT NOT NULL DEFAULT 0, writer TEXT NOT NULL DEFAULT '')",
                 "CREATE TABLE IF NOT EXISTS devices (token_hash TEXT PRIMARY KEY, profile TEXT NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS sign_ins (provider TEXT, network_id TEXT, profile TEXT NOT NULL,"
                 " PRIMARY KEY (provider, network_id), UNIQUE (profile, provider))",
                 "CREATE TABLE IF NOT EXISTS messages (id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,"
                 " channel TEXT NOT NULL, subchannel TEXT NOT NULL, type TEXT NOT NULL, body TEXT NOT NULL)",
                 "CREATE INDEX IF NOT EXISTS message_channels ON messages (channel, id)",
                 "CREATE TABLE IF NOT EXISTS levels (player TEXT PRIMARY KEY, level BIGINT NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS ab_tests (player TEXT PRIMARY KEY, test BIGINT NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS player_ids (player TEXT PRIMARY KEY, profile TEXT NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS league_scores (id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,"
                 " league TEXT NOT NULL, season BIGINT NOT NULL, player TEXT NOT NULL, bucket BIGINT NOT NULL,"
                 " score BIGINT NOT NULL, UNIQUE (league, season, player))",
                 "CREATE TABLE IF NOT EXISTS fake_players (profile TEXT PRIMARY KEY)",
                 "CREATE INDEX IF NOT EXISTS league_buckets ON league_scores (league, season, bucket)",
             }},
        // The friend network's stand-in.
        {.sqlite =
             {
                 "CREATE TABLE IF NOT EXISTS social_accounts (id TEXT PRIMARY KEY, name TEXT NOT NULL,"
                 " name_key TEXT NOT NULL UNIQUE, salt TEXT NOT NULL, password_hash TEXT NOT NULL,"
                 " picture INTEGER NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS social_tokens (token_hash TEXT PRIMARY KEY, account TEXT NOT NULL,"
                 " expires INTEGER NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS social_friends (account TEXT, friend TEXT, PRIMARY KEY (account, friend))",
                 "CREATE TABLE IF NOT EXISTS social_invitations (sender TEXT, recipient TEXT,"
                 " PRIMARY KEY (sender, recipient))",
                 "CREATE TABLE IF NOT EXISTS social_requests (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                 " sender TEXT NOT NULL, recipient TEXT NOT NULL, data TEXT, message TEXT NOT NULL,"
                 " created INTEGER NOT NULL)",
                 "CREATE INDEX IF NOT EXISTS social_inboxes ON social_requests (recipient, id)",
                 "CREATE TABLE IF NOT EXISTS social_events (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                 " account TEXT NOT NULL, kind TEXT NOT NULL, body TEXT NOT NULL, created INTEGER NOT NULL)",
             },
         .postgres =
             {
                 "CREATE TABLE IF NOT EXISTS social_accounts (id TEXT PRIMARY KEY, name TEXT NOT NULL,"
                 " name_key TEXT NOT NULL UNIQUE, salt TEXT NOT NULL, password_hash TEXT NOT NULL,"
                 " picture BIGINT NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS social_tokens (token_hash TEXT PRIMARY KEY, account TEXT NOT NULL,"
                 " expires BIGINT NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS social_friends (account TEXT, friend TEXT, PRIMARY KEY (account, friend))",
                 "CREATE TABLE IF NOT EXISTS social_invitations (sender TEXT, recipient TEXT,"
                 " PRIMARY KEY (sender, recipient))",
                 "CREATE TABLE IF NOT EXISTS social_requests (id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,"
                 " sender TEXT NOT NULL, recipient TEXT NOT NULL, data TEXT, message TEXT NOT NULL,"
                 " created BIGINT NOT NULL)",
                 "CREATE INDEX IF NOT EXISTS social_inboxes ON social_requests (recipient, id)",
                 "CREATE TABLE IF NOT EXISTS social_events (id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,"
                 " account TEXT NOT NULL, kind TEXT NOT NULL, body TEXT NOT NULL, created BIGINT NOT NULL)",
             }},
        // The level editor's saved boards, which take the place of the baked ones of their ids.
        {.sqlite = {"CREATE TABLE IF NOT EXISTS boards (id INTEGER PRIMARY KEY, data TEXT NOT NULL)"},
         .postgres = {"CREATE TABLE IF NOT EXISTS boards (id BIGINT PRIMARY KEY, data TEXT NOT NULL)"}},
        // The push client's stand-in.
        {.sqlite =
             {
                 "CREATE TABLE IF NOT EXISTS push_tags (player TEXT, name TEXT, value TEXT NOT NULL,"
                 " PRIMARY KEY (player, name))",
                 "CREATE TABLE IF NOT EXISTS push_outcomes (id INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL,"
                 " name TEXT NOT NULL, value REAL, is_unique INTEGER NOT NULL, created INTEGER NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS push_permissions (player TEXT PRIMARY KEY, granted INTEGER NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS push_notifications (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                 " player TEXT NOT NULL, text TEXT NOT NULL, data TEXT NOT NULL, created INTEGER NOT NULL)",
             },
         .postgres =
             {
                 "CREATE TABLE IF NOT EXISTS push_tags (player TEXT, name TEXT, value TEXT NOT NULL,"
                 " PRIMARY KEY (player, name))",
                 "CREATE TABLE IF NOT EXISTS push_outcomes (id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,"
                 " player TEXT NOT NULL, name TEXT NOT NULL, value DOUBLE PRECISION, is_unique BIGINT NOT NULL,"
                 " created BIGINT NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS push_permissions (player TEXT PRIMARY KEY, granted BIGINT NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS push_notifications (id BIGINT GENERATED BY DEFAULT AS IDENTITY"
                 " PRIMARY KEY, player TEXT NOT NULL, text TEXT NOT NULL, data TEXT NOT NULL, created BIGINT NOT NULL)",
                 "CREATE INDEX IF NOT EXISTS push_inboxes ON push_notifications (player, id)",
             }},
        // What proves a simulated provider's sign-in, and the friend network's failed sign-ins.
        {.sqlite =
             {
                 "CREATE TABLE IF NOT EXISTS sign_in_proofs (provider TEXT, network_id TEXT, proof_hash TEXT NOT NULL,"
                 " PRIMARY KEY (provider, network_id))",
                 "CREATE TABLE IF NOT EXISTS social_failures (key TEXT PRIMARY KEY, failures INTEGER NOT NULL,"
                 " last INTEGER NOT NULL)",
             },
         .postgres =
             {
                 "CREATE TABLE IF NOT EXISTS sign_in_proofs (provider TEXT, network_id TEXT, proof_hash TEXT NOT NULL,"
                 " PRIMARY KEY (provider, network_id))",
                 "CREATE TABLE IF NOT EXISTS social_failures (key TEXT PRIMARY KEY, failures BIGINT NOT NULL,"
                 " last BIGINT NOT NULL)",
             }},
        // The form of an account's name that its look-alikes share. Rows of older servers have none until a new
        // account is made, which gives them theirs first.
        {.sqlite =
             {
                 "ALTER TABLE social_accounts ADD COLUMN name_skeleton TEXT",
                 "CREATE INDEX IF NOT EXISTS social_skeletons ON social_accounts (name_skeleton)",
             },
         .postgres =
             {
                 "ALTER TABLE social_accounts ADD COLUMN IF NOT EXISTS name_skeleton TEXT",
                 "CREATE INDEX IF NOT EXISTS social_skeletons ON social_accounts (name_skeleton)",
             }},
    };
    // An entry's place in the list is its version: the first is 1, the sixth is 6. New entries go
    // at the end, since a database records only the numbers it has taken, and an entry that is
    // moved or changed would be skipped where its number is recorded. Statements of the first
    // entry must bear being run again; those of later entries run once for each database.
    return migrations;
}
// NOLINTEND(readability-function-size, bugprone-suspicious-missing-comma)

std::int64_t SchemaVersion(Sql& sql, bool isPostgres) {
    // The catalogue is asked first because selecting from a missing table is an error, which in
    // PostgreSQL would also spoil the transaction around it.
    const auto made = sql.Query(isPostgres ? "SELECT COUNT(*) FROM pg_tables WHERE tablename = 'schema_versions'"
                                           : "SELECT COUNT(*) FROM sqlite_master WHERE name = 'schema_versions'");
    if (made.at(0).Integer(0) == 0) return 0;
    // `MAX` over an empty table is NULL, which becomes 0 here. That is the case for a new database
    // in `Migrate`, which has created the table just before.
    return sql.Query("SELECT COALESCE(MAX(version), 0) FROM schema_versions").at(0).Integer(0);
}

// Brings a database from its recorded version to the newest one. With six migrations and version 3
// recorded, version 1 runs again, 2 and 3 are skipped, and 4, 5 and 6 run and are recorded one by
// one. On SQLite the caller wraps all of it in a transaction.
void Migrate(Sql& sql, bool isPostgres) {
    sql.Execute("CREATE TABLE IF NOT EXISTS schema_versions (version INTEGER PRIMARY KEY)");
    const std::int64_t taken = SchemaVersion(sql, isPostgres);
    const auto& migrations = Migrations();
    // Comes before the first migration, so that this server changes no table of a schema it does
    // not know. With six migrations, a recorded 6 goes on and a 7 is refused.
    if (taken > static_cast<std::int64_t>(migrations.size())) throw NewerSchema(taken);
    for (std::size_t i = 0; i < migrations.size(); ++i) {
        const auto version = static_cast<std::int64_t>(i + 1);
        // The first version makes only what is missing, so it runs at every start and mends a lost table.
        if (version <= taken && version != 1) continue;
        for (const std::string& statement : isPostgres ? migrations[i].postgres : migrations[i].sqlite) {
            sql.Execute(statement);
        }
        // The repeated first version already has its row, and a second one would break the primary
        // key. The rows matter for later versions: SQLite's `ADD COLUMN` has no `IF NOT EXISTS`,
        // so running that statement twice would fail.
        if (version > taken) sql.Execute("INSERT INTO schema_versions VALUES (?)", {version});
    }
}

NewerSchema::NewerSchema(std::int64_t version)
    : std::runtime_error(fmt::format("The database's schema is at version {}, and this server knows only {}: run a "
                                     "newer server on it",
                                     version, Migrations().size())) {}

// Looks at the scheme alone, in lower case, and accepts both spellings that PostgreSQL's own
// client library takes. Whether the rest is a usable address shows only when the store is opened.
bool IsPostgresUrl(std::string_view url) {
    return url.starts_with("postgresql://") || url.starts_with("postgres://");
}

std::unique_ptr<Store> OpenSqliteStore(fs::path file, Schema schema) {
    return std::make_unique<SqliteStore>(std::move(file), schema);
}

// `connections` matters only for PostgreSQL, and `dataFolder` only for SQLite.
Database::Database(const std::string& url, const fs::path& dataFolder, int connections, Schema schema) {
    if (IsPostgresUrl(url)) {
        store_ = OpenPostgresStore(url, connections, schema);
    } else if (url.empty()) {
        store_ = OpenSqliteStore(dataFolder / "server.db", schema);
    } else {
        // A mistyped address stops the start here; falling back to `server.db` would let the
        // server run on the wrong data. The message leaves out the text it was given, since an
        // address can hold a password.
        throw std::invalid_argument("A database is named by a postgresql:// address");
    }
}

Database::~Database() = default;

Router::Handler Database::Writing(Handler handler) {
    // The handler that comes out keeps a pointer to this database, so the database must outlive
    // the router that holds it. `Backend` sees to that by declaring `database_` before `router_`.
    return [this, handler = std::move(handler)](const Call& call) {
        Reply reply;
        // The reply is handed out only after `Write` has returned, so a client never hears of a
        // save that then failed to commit; the board routes publish after this point for the same
        // reason. A handler that returns an error reply still ends normally and keeps what it
        // wrote, as the count of wrong designer's keys requires, whereas a thrown `Refusal` leaves
        // through `Write`.
        Write([&](Sql& db) { reply = handler(call, db); });
        return reply;
    };
}

void Database::Write(const std::function<void(Sql&)>& work) {
    store_->Write([&](Sql& db) {
        // Every handler's SQL passes here or through the same wrapper in `Read`, so both backends
        // refuse the same texts. Migrations run on the store's own `Sql` and are not checked.
        TextCheckingSql checked(db);
        work(checked);
    });
}

void Database::Read(const std::function<void(Sql&)>& work) {
    store_->Read([&](Sql& db) {
        TextCheckingSql checked(db);
        work(checked);
    });
}

Router::Handler Database::Reading(Handler handler) {
    return [this, handler = std::move(handler)](const Call& call) {
        Reply reply;
        // For handlers that change nothing: on SQLite their statements get no transaction, so
        // several writes made here would not stand or fall together.
        Read([&](Sql& db) { reply = handler(call, db); });
        return reply;
    };
}

std::string RandomId() {
    std::random_device source;
    // Four draws of 32 bits make 128 bits in 32 hexadecimal digits. The padding keeps the length
    // fixed, so a draw of 42 gives "0000002a"; without it, the draws 1 and 17 would join to the
    // same "111" as 17 and 1.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}  // namespace Vantor::Server
