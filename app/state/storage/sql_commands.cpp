/*
 * Runs the create and insert commands on an open connection and builds the query that fetches one
 * board.
 */
#include "app/state/storage/sql_commands.h"

#include <fmt/format.h>

#include "shared/log.h"

namespace Vantor {

void SqlQueryCommand::Complete() {
    if (onComplete_) onComplete_();
}

void SqlCreateCommand::Execute(SqliteDatabase& connection) {
    // SQLite heeds this in a file without tables, so it must precede the first CREATE TABLE.
    connection.Execute("PRAGMA auto_vacuum = 1");
    SqlQueryCommand::Execute(connection);
}

bool SqlInsertCommand::CanPutEvent(SqliteDatabase& connection) {
    const auto read = [&](std::string_view pragma) {
        const auto rows = connection.Query(pragma);
        return rows.empty() ? 0 : rows.back().Integer(0);
    };
    // Compares the file's size in bytes, and reaching the limit already refuses: with pages of
    // 4096 bytes, 1279 pass and 1280 do not.
    return read("PRAGMA page_count;") * read("PRAGMA page_size;") < kSizeLimit;
}

void SqlInsertCommand::Execute(SqliteDatabase& connection) {
    if (!CanPutEvent(connection)) return Log::Warning("The database is full, so this was dropped: " + Query());
    connection.Execute(Query(), parameters_);
}

SqlSelectCommand<std::string> SelectBoardCommand(int id) {
    return {fmt::format("SELECT data FROM boards WHERE id = {0}", id),
            [](std::string& data, const SqliteDatabase::Row& row) { data = row.Text(0); }};
}

}  // namespace Vantor
