#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <unordered_map>

#include <fmt/format.h>
#include <libpq-fe.h>

#include "server/database.h"
#include "shared/log.h"

namespace Vantor::Server {
namespace {

// Transactions that deadlocked or could not be serialised are tried again this often, waiting longer each time.
constexpr int kMostAttempts = 30;
constexpr auto kFirstPause = std::chrono::milliseconds(1);
constexpr auto kLongestPause = std::chrono::milliseconds(50);
// A call waits this long for one of the pool's connections to come free before it is answered 503.
constexpr auto kLongestWait = std::chrono::seconds(10);
// The statements that one connection keeps prepared.
constexpr std::size_t kMostPrepared = 200;
// Any one server's migrations wait on each other's under this key.
constexpr std::int64_t kMigrationLock = 0x4361'7270'6f6f'6c31;

// PostgreSQL's own type numbers, of the columns that the server reads.
constexpr Oid kBool = 16;
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;
constexpr Oid kFloat4 = 700;
constexpr Oid kFloat8 = 701;
constexpr Oid kNumeric = 1700;

// libpq's messages end in a newline and may hold several lines; the log takes one for each error.
std::string OneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

struct PostgresError : std::runtime_error {
    PostgresError(const std::string& why, std::string state)
        : std::runtime_error(OneLine(why)), state(std::move(state)) {}
    std::string state;  ///< the SQLSTATE, empty when the connection failed
};

// The other transaction won: this one may simply run again.
bool IsRace(const std::string& state) {
    return state == "40001" || state == "40P01";
}

// The database went away, is starting or stopping, or takes no more connections.
bool IsOutage(const std::string& state) {
    return state.empty() || state.starts_with("08") || state.starts_with("57P") || state == "53300";
}

// "?" and "?N" become "$N"; quoted text is left alone.
std::string Numbered(std::string_view sql) {
    std::string out;
    out.reserve(sql.size() + 8);
    int next = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '\'') quoted = !quoted;
        if (c != '?' || quoted) {
            out += c;
            continue;
        }
        std::size_t digits = i + 1;
        while (digits < sql.size() && std::isdigit(static_cast<unsigned char>(sql[digits]))) ++digits;
        if (digits == i + 1) {
            out += fmt::format("${}", ++next);
        } else {
            out += '$';
            out.append(sql.substr(i + 1, digits - i - 1));
            i = digits - 1;
        }
    }
    return out;
}

Sql::Value ValueOf(const PGresult* result, int row, int column) {
    if (PQgetisnull(result, row, column)) return nullptr;
    const char* text = PQgetvalue(result, row, column);
    switch (PQftype(result, column)) {
        case kBool: return std::int64_t{text[0] == 't'};
        case kInt2:
        case kInt4:
        case kInt8: return std::int64_t{std::stoll(text)};
        case kFloat4:
        case kFloat8:
        case kNumeric: return std::stod(text);
        default: return std::string(text, PQgetlength(result, row, column));
    }
}

class Connection final : public Sql {
public:
    explicit Connection(const std::string& url) {
        const char* keys[] = {"connect_timeout", "dbname", nullptr};
        const char* values[] = {"5", url.c_str(), nullptr};
        connection_.reset(PQconnectdbParams(keys, values, 1));
        if (!connection_ || PQstatus(connection_.get()) != CONNECTION_OK) {
            throw PostgresError(connection_ ? PQerrorMessage(connection_.get()) : "out of memory", "");
        }
        // The server's notices, such as a table that is there already, are no news.
        PQsetNoticeProcessor(connection_.get(), [](void*, const char*) {}, nullptr);
    }

    bool IsBroken() const { return PQstatus(connection_.get()) != CONNECTION_OK; }

    std::vector<Row> Query(std::string_view sql, const std::vector<Value>& parameters) override {
        return Run(sql, parameters).rows;
    }

    int Execute(std::string_view sql, const std::vector<Value>& parameters) override {
        return Run(sql, parameters).changed;
    }

    void Lock(std::string_view key) override {
        Run("SELECT pg_advisory_xact_lock(hashtextextended(?, 0))", {std::string(key)});
    }

    void Command(const char* sql) { Check(Result(PQexec(connection_.get(), sql), &PQclear)); }

    /// Leaves no transaction open on a connection that goes back to the pool.
    void Abandon() {
        if (!IsBroken()) PQclear(PQexec(connection_.get(), "ROLLBACK"));
    }

private:
    using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

    struct Rows {
        std::vector<Row> rows;
        int changed = 0;
    };

    Rows Run(std::string_view sql, const std::vector<Value>& parameters) {
        std::vector<std::string> texts(parameters.size());
        std::vector<const char*> values(parameters.size());
        std::vector<Oid> types(parameters.size(), 0);
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, std::nullptr_t>) {
                        values[i] = nullptr;
                        return;
                    } else if constexpr (std::is_same_v<T, std::string>) {
                        texts[i] = value;
                    } else if constexpr (std::is_same_v<T, std::int64_t>) {
                        texts[i] = std::to_string(value);
                        types[i] = kInt8;
                    } else {
                        texts[i] = fmt::format("{}", value);
                        types[i] = kFloat8;
                    }
                    values[i] = texts[i].c_str();
                },
                parameters[i]);
        }
        const int count = static_cast<int>(parameters.size());
        const Result result = IsPreparable(sql) ? Result(PQexecPrepared(connection_.get(), Prepared(sql, types).c_str(),
                                                                        count, values.data(), nullptr, nullptr, 0),
                                                         &PQclear)
                                                : Result(PQexecParams(connection_.get(), Numbered(sql).c_str(), count,
                                                                      types.data(), values.data(), nullptr, nullptr, 0),
                                                         &PQclear);
        Check(result);
        Rows out;
        const char* changed = PQcmdTuples(result.get());
        out.changed = changed[0] != '\0' ? std::atoi(changed) : 0;
        const int rows = PQntuples(result.get());
        const int columns = PQnfields(result.get());
        out.rows.resize(rows);
        for (int row = 0; row < rows; ++row) {
            out.rows[row].values.reserve(columns);
            for (int column = 0; column < columns; ++column) {
                out.rows[row].values.push_back(ValueOf(result.get(), row, column));
            }
        }
        return out;
    }

    void Check(const Result& result) const {
        const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
        const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
        throw PostgresError(PQerrorMessage(connection_.get()), IsBroken() || !state ? "" : state);
    }

    // The schema's statements run once; the requests' ones again and again, and are parsed and planned once for each
    // connection.
    static bool IsPreparable(std::string_view sql) {
        return sql.starts_with("SELECT") || sql.starts_with("INSERT") || sql.starts_with("UPDATE") ||
               sql.starts_with("DELETE");
    }

    // The name of the statement, prepared for these parameter types.
    const std::string& Prepared(std::string_view sql, const std::vector<Oid>& types) {
        std::string key(sql);
        for (const Oid type : types) key += fmt::format("\x1f{}", type);
        const auto found = prepared_.find(key);
        if (found != prepared_.end()) return found->second;
        // Statements whose text varies, such as a list of any length, are many: a connection keeps a bounded number.
        if (prepared_.size() >= kMostPrepared) {
            Command("DEALLOCATE ALL");
            prepared_.clear();
        }
        std::string name = fmt::format("s{}", ++statements_);
        Check(Result(PQprepare(connection_.get(), name.c_str(), Numbered(sql).c_str(), static_cast<int>(types.size()),
                               types.data()),
                     &PQclear));
        return prepared_.emplace(std::move(key), std::move(name)).first->second;
    }

    std::unique_ptr<PGconn, decltype(&PQfinish)> connection_{nullptr, &PQfinish};
    std::unordered_map<std::string, std::string> prepared_;
    std::int64_t statements_ = 0;
};

// At most `size` connections, kept open between calls. A caller waits for one when all are busy; a connection that
// broke is closed, and a new one takes its place when it is next needed.
class Pool {
public:
    Pool(std::string url, int size) : url_(std::move(url)), size_(size) {}

    /// Throws `PostgresError` when a new connection fails, `Unavailable` when none came free in time.
    std::unique_ptr<Connection> Take(bool& isNew) {
        std::unique_lock lock(mutex_);
        const auto isFree = [&] { return !idle_.empty() || open_ < size_; };
        if (!isFree()) {
            const auto start = std::chrono::steady_clock::now();
            const bool freed = freed_.wait_for(lock, kLongestWait, isFree);
            ++use_.waits;
            use_.waitSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (!freed) {
                ++use_.timeouts;
                throw Unavailable("every connection to the database is busy");
            }
        }
        isNew = idle_.empty();
        if (!isNew) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return connection;
        }
        ++open_;
        lock.unlock();
        try {
            return std::make_unique<Connection>(url_);
        } catch (...) {
            Closed(1);
            throw;
        }
    }

    /// A connection whose transaction has ended, or one that broke, which is closed.
    void Give(std::unique_ptr<Connection> connection) {
        if (connection->IsBroken()) return Drop(std::move(connection));
        const std::lock_guard lock(mutex_);
        idle_.push_back(std::move(connection));
        freed_.notify_one();
    }

    /// Closes a connection that is taken, and frees its place.
    void Drop(std::unique_ptr<Connection> connection) {
        connection.reset();
        Closed(1);
    }

    PoolUse Use() const {
        const std::lock_guard lock(mutex_);
        PoolUse use = use_;
        use.size = size_;
        use.open = open_;
        use.busy = open_ - static_cast<int>(idle_.size());
        return use;
    }

    /// Closes the idle connections, which are as stale as one that was found broken.
    void Forget() {
        std::vector<std::unique_ptr<Connection>> stale;
        {
            const std::lock_guard lock(mutex_);
            stale.swap(idle_);
        }
        if (!stale.empty()) Closed(static_cast<int>(stale.size()));
    }

private:
    void Closed(int connections) {
        const std::lock_guard lock(mutex_);
        open_ -= connections;
        freed_.notify_all();
    }

    const std::string url_;
    const int size_;
    mutable std::mutex mutex_;  ///< held only to take or return a connection
    std::condition_variable freed_;
    int open_ = 0;  ///< idle or taken
    std::vector<std::unique_ptr<Connection>> idle_;
    PoolUse use_;
};

class PostgresStore final : public Store {
public:
    // A database that answers at the start is brought to the schema then, so that a server too old for it stops.
    PostgresStore(std::string url, int connections, Schema schema)
        : pool_(std::move(url), connections), migrated_(schema == Schema::Keep) {
        try {
            Read([](Sql&) {});
        } catch (const Unavailable&) {
            // It is made when the database comes.
        }
    }

    void Write(const std::function<void(Sql&)>& work) override { Run("BEGIN ISOLATION LEVEL READ COMMITTED", work); }

    void Read(const std::function<void(Sql&)>& work) override {
        Run("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", work);
    }

    PoolUse Use() const override { return pool_.Use(); }

private:
    // A connection that broke before COMMIT was sent took nothing with it, so the work runs again on a new one; one
    // that broke during COMMIT may or may not have committed, and the caller hears 503 and asks again.
    void Run(const char* begin, const std::function<void(Sql&)>& work) {
        auto pause = kFirstPause;
        bool reconnected = false;
        for (int attempt = 1;; ++attempt) {
            auto connection = Take();
            bool committing = false;
            try {
                connection->Command(begin);
                work(*connection);
                committing = true;
                connection->Command("COMMIT");
                pool_.Give(std::move(connection));
                return;
            } catch (const PostgresError& error) {
                connection->Abandon();
                pool_.Give(std::move(connection));
                if (IsRace(error.state) && attempt < kMostAttempts) {
                    thread_local std::minstd_rand jitter(std::random_device{}());
                    std::this_thread::sleep_for(pause * (1 + jitter() % 2));
                    pause = std::min(pause * 2, kLongestPause);
                    continue;
                }
                if (!IsOutage(error.state)) {
                    if (IsRace(error.state)) throw Unavailable("too many writes raced this one");
                    throw;
                }
                pool_.Forget();
                if (!committing && !reconnected) {
                    reconnected = true;
                    continue;
                }
                Away(error.what());
            } catch (...) {
                connection->Abandon();
                pool_.Give(std::move(connection));
                throw;
            }
        }
    }

    [[noreturn]] void Away(const std::string& why) {
        away_ = true;
        Log::Error("The database cannot be reached: " + why);
        throw Unavailable("the database cannot be reached");
    }

    std::unique_ptr<Connection> Take() {
        std::unique_ptr<Connection> connection;
        try {
            bool isNew = false;
            connection = pool_.Take(isNew);
            // A connection whose migrations failed is closed, so that the next new one runs them again.
            if (isNew && !migrated_) Prepare(*connection);
        } catch (const PostgresError& error) {
            if (connection) pool_.Drop(std::move(connection));
            if (!IsOutage(error.state)) throw;
            Away(error.what());
        } catch (...) {
            if (connection) pool_.Drop(std::move(connection));
            throw;
        }
        if (away_.exchange(false)) Log::Info("The database is back");
        return connection;
    }

    // Servers that start together take the migrations one after the other.
    void Prepare(Connection& connection) {
        connection.Command("BEGIN");
        try {
            connection.Query("SELECT pg_advisory_xact_lock(?)", {kMigrationLock});
            Migrate(connection, true);
            connection.Command("COMMIT");
        } catch (...) {
            connection.Abandon();
            throw;
        }
        migrated_ = true;
    }

    Pool pool_;
    std::atomic<bool> migrated_ = false;
    std::atomic<bool> away_ = false;
};

}  // namespace

std::unique_ptr<Store> OpenPostgresStore(std::string url, int connections, Schema schema) {
    return std::make_unique<PostgresStore>(std::move(url), connections, schema);
}

}  // namespace Vantor::Server

namespace Vantor::Server {

std::string PostgresAddress(const std::string& url) {
    char* error = nullptr;
    const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(PQconninfoParse(url.c_str(), &error),
                                                                               &PQconninfoFree);
    PQfreemem(error);
    if (!options) return "postgresql://(unreadable address)";
    std::unordered_map<std::string, std::string> parts;
    for (const PQconninfoOption* option = options.get(); option->keyword != nullptr; ++option) {
        if (option->val != nullptr && *option->val != '\0') parts[option->keyword] = option->val;
    }
    const auto part = [&](const char* name, const char* before) {
        const auto found = parts.find(name);
        return found == parts.end() ? std::string() : before + found->second;
    };
    if (parts.contains("service")) return "postgresql://?service=" + parts.at("service");
    std::string user = part("user", "");
    return fmt::format("postgresql://{}{}{}{}", user.empty() ? "" : user + "@", part("host", ""), part("port", ":"),
                       part("dbname", "/"));
}

}  // namespace Vantor::Server
