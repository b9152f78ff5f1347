#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <thread>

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

struct PostgresError : std::runtime_error {
    PostgresError(const std::string& why, std::string state) : std::runtime_error(why), state(std::move(state)) {}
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

    void Command(const char* sql) { Run(sql, {}); }

    /// Leaves no transaction open on a connection that goes back to the pool.
    void Abandon() {
        if (!IsBroken()) PQclear(PQexec(connection_.get(), "ROLLBACK"));
    }

private:
    struct Result {
        std::vector<Row> rows;
        int changed = 0;
    };

    Result Run(std::string_view sql, const std::vector<Value>& parameters) {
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
        const std::unique_ptr<PGresult, decltype(&PQclear)> result(
            PQexecParams(connection_.get(), Numbered(sql).c_str(), static_cast<int>(parameters.size()), types.data(),
                         values.data(), nullptr, nullptr, 0),
            &PQclear);
        const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
            throw PostgresError(PQerrorMessage(connection_.get()), IsBroken() || !state ? "" : state);
        }
        Result out;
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

    std::unique_ptr<PGconn, decltype(&PQfinish)> connection_{nullptr, &PQfinish};
};

class PostgresStore final : public Store {
public:
    explicit PostgresStore(std::string url) : url_(std::move(url)) {}

    void Write(const std::function<void(Sql&)>& work) override { Run("BEGIN ISOLATION LEVEL READ COMMITTED", work); }

    void Read(const std::function<void(Sql&)>& work) override {
        Run("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", work);
    }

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
                Give(std::move(connection));
                return;
            } catch (const PostgresError& error) {
                connection->Abandon();
                if (IsRace(error.state) && attempt < kMostAttempts) {
                    Give(std::move(connection));
                    thread_local std::minstd_rand jitter(std::random_device{}());
                    std::this_thread::sleep_for(pause * (1 + jitter() % 2));
                    pause = std::min(pause * 2, kLongestPause);
                    continue;
                }
                if (!IsOutage(error.state)) {
                    if (!connection->IsBroken()) Give(std::move(connection));
                    if (IsRace(error.state)) throw Unavailable("too many writes raced this one");
                    throw;
                }
                // Every idle connection is as stale as this one.
                Forget();
                if (!committing && !reconnected) {
                    reconnected = true;
                    continue;
                }
                Away(error.what());
            } catch (...) {
                connection->Abandon();
                if (!connection->IsBroken()) Give(std::move(connection));
                throw;
            }
        }
    }

    [[noreturn]] void Away(const std::string& why) {
        if (!away_.exchange(true)) Log::Error("The database cannot be reached: " + why);
        throw Unavailable("the database cannot be reached");
    }

    std::unique_ptr<Connection> Take() {
        {
            const std::lock_guard lock(idleMutex_);
            if (!idle_.empty()) {
                auto connection = std::move(idle_.back());
                idle_.pop_back();
                return connection;
            }
        }
        std::unique_ptr<Connection> connection;
        try {
            connection = std::make_unique<Connection>(url_);
            if (!migrated_) Prepare(*connection);
        } catch (const PostgresError& error) {
            if (!IsOutage(error.state)) throw;
            Away(error.what());
        }
        if (away_.exchange(false)) Log::Info("The database is back");
        return connection;
    }

    void Give(std::unique_ptr<Connection> connection) {
        const std::lock_guard lock(idleMutex_);
        idle_.push_back(std::move(connection));
    }

    void Forget() {
        const std::lock_guard lock(idleMutex_);
        idle_.clear();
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

    std::string url_;
    std::atomic<bool> migrated_ = false;
    std::atomic<bool> away_ = false;
    std::mutex idleMutex_;  ///< held only to take or return a connection
    std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace

std::unique_ptr<Store> OpenPostgresStore(std::string url) {
    return std::make_unique<PostgresStore>(std::move(url));
}

}  // namespace Vantor::Server
