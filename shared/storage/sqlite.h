#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Jastrel::Shared {

/// Its message names the database file.
struct SqliteError : std::runtime_error {
    /// For what the caller found wrong in the file itself.
    explicit SqliteError(const std::string& message) : std::runtime_error(message) {}
    /// For a failure that SQLite reported with its result code.
    SqliteError(const std::string& message, int code) : std::runtime_error(message), code(code) {}

    /// False when the failure lies around the file, and says nothing against it: a lock that another connection
    /// holds, a full disk, a missing permission, a failing read or write, too little memory.
    bool BlamesTheFile() const;

    std::optional<int> code;  ///< SQLite's, when it reported the failure
};

/// One connection to an SQLite file, for one thread at a time. Every failure throws `SqliteError`.
class SqliteDatabase {
public:
    /// `ReadOnly` never creates the file.
    enum class Access { ReadOnly, ReadWrite };

    /// A text or a blob is a string.
    using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

    struct Row {
        std::vector<Value> values;

        /// These throw when the column holds another kind of value.
        std::int64_t Integer(std::size_t column) const;
        const std::string& Text(std::size_t column) const;
    };

    SqliteDatabase(std::filesystem::path file, Access access);

    /// Runs one statement, with a parameter for each "?".
    std::vector<Row> Query(std::string_view sql, const std::vector<Value>& parameters = {});

    /// The same, for a statement without results. Returns the number of rows it changed.
    int Execute(std::string_view sql, const std::vector<Value>& parameters = {});

    /// Commits all of the work or, when it throws, none.
    void Transaction(const std::function<void()>& work);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    void Check(int status) const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, Close> connection_;
};

}  // namespace Jastrel::Shared
