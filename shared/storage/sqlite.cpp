/*
 * Runs SQL over one owned SQLite connection and returns rows as copied values. Query prepares,
 * binds, steps and finalizes a statement within one call, and Execute and Transaction build on it.
 * Its status codes go through Check, which turns a failure into a SqliteError with the file's path
 * and SQLite's message.
 */
#include "shared/storage/sqlite.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace Jastrel::Shared {
namespace {

constexpr int kBusyTimeoutMs = 2000;

using Value = SqliteDatabase::Value;
using Statement = std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* s) { sqlite3_finalize(s); })>;

int Bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC makes no copy, so the text must outlive the stepping; Query holds its
        // parameters by reference until it returns.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

Value Column(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return nullptr;
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            // An empty blob comes back as a null pointer. Other bytes are copied, because the next
            // step invalidates them.
            return bytes == nullptr ? std::string() : std::string(bytes, sqlite3_column_bytes(statement, column));
        }
    }
}

template <class T>
const T& Expect(const std::vector<Value>& values, std::size_t column, std::string_view kind) {
    // Nothing is converted: a real 1.0 asked for as an integer throws, as do NULL and a column
    // past the end.
    const T* value = column < values.size() ? std::get_if<T>(&values[column]) : nullptr;
    if (value == nullptr) throw SqliteError(fmt::format("Column {} holds no {}", column, kind));
    return *value;
}

}  // namespace

bool SqliteError::BlamesTheFile() const {
    if (!code) return true;
    // The low byte is the primary code: SQLITE_IOERR_READ is 266, and 266 & 0xff is 10,
    // SQLITE_IOERR. Codes not listed, such as SQLITE_CORRUPT, blame the file.
    switch (*code & 0xff) {
        case SQLITE_PERM:
        case SQLITE_ABORT:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_INTERRUPT:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PROTOCOL:
        case SQLITE_NOLFS:
        case SQLITE_AUTH: return false;
        default: return true;
    }
}

std::int64_t SqliteDatabase::Row::Integer(std::size_t column) const {
    return Expect<std::int64_t>(values, column, "integer");
}

const std::string& SqliteDatabase::Row::Text(std::size_t column) const {
    return Expect<std::string>(values, column, "text");
}

void SqliteDatabase::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

SqliteDatabase::SqliteDatabase(std::filesystem::path file, Access access) : file_(std::move(file)) {
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(file_.c_str(), &connection, flags, nullptr);
    // SQLite usually hands back a connection even when opening fails. Owning it before Check lets
    // the message be read and the connection be closed on a throw.
    connection_.reset(connection);
    Check(status);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
}

std::vector<SqliteDatabase::Row> SqliteDatabase::Query(std::string_view sql, const std::vector<Value>& parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
    const Statement statement(prepared);
    // Parameters count from 1. A placeholder without a value stays NULL, and a value too many
    // throws.
    for (int index = 1; const Value& parameter : parameters) Check(Bind(prepared, index++, parameter));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.values.push_back(Column(prepared, column));
        }
    }
    // An error midway also ends the loop, and the rows collected so far are dropped with the
    // throw.
    Check(status);
    return rows;
}

int SqliteDatabase::Execute(std::string_view sql, const std::vector<Value>& parameters) {
    Query(sql, parameters);
    // Counts the latest INSERT, UPDATE or DELETE, so after another kind of statement it repeats an
    // older number.
    return sqlite3_changes(connection_.get());
}

void SqliteDatabase::Transaction(const std::function<void()>& work) {
    // Takes the write lock at once, so waiting for another writer happens before the work runs. It
    // stands outside the try because a failed BEGIN leaves nothing to roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // The result is ignored, so the first error is the one rethrown, even when SQLite has
        // already rolled back by itself.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteDatabase::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    // The message describes the latest call on the connection, so Check must directly follow the
    // call it judges.
    throw SqliteError(fmt::format("{}: {}", file_.string(), sqlite3_errmsg(connection_.get())), status);
}

}  // namespace Jastrel::Shared
