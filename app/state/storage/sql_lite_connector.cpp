/*
 * Runs each command on a connection of its own, under a lock, and leaves Complete to the caller.
 */
#include "app/state/storage/sql_lite_connector.h"

#include "app/state/contracts/i_boards_data_service.h"

namespace Vantor {

using Access = SqliteDatabase::Access;

SqlLiteConnector::SqlLiteConnector(std::filesystem::path file, Access access)
    : file_(std::move(file)), access_(access) {
    // Opening creates the file, and the connection closes again at once.
    if (access_ == Access::ReadWrite) const SqliteDatabase created(file_, access_);
}

void SqlLiteConnector::Execute(ISqlCommand& command) {
    // Locked before the connection opens, and so released after it has closed.
    const std::scoped_lock turn(lock_);
    SqliteDatabase connection(file_, access_);
    // The mode belongs to the connection, so each opening sets it. Without a journal, SQLite
    // cannot roll a broken-off change back.
    if (access_ == Access::ReadWrite) connection.Query("PRAGMA journal_mode = OFF");
    command.Execute(connection);
}

std::unique_ptr<SqlLiteConnector> SqlLiteConnectorFactory::CreateBoards(const ILocalStorageProvider& provider) {
    return std::make_unique<SqlLiteConnector>(provider.GetFilePath(IBoardsDataService::kFileName, FileFormat::db),
                                              Access::ReadOnly);
}

std::unique_ptr<SqlLiteConnector> SqlLiteConnectorFactory::CreateVantStorage(const ILocalStorageProvider& provider) {
    return std::make_unique<SqlLiteConnector>(provider.GetFilePath("vantStorage", FileFormat::db), Access::ReadWrite);
}

}  // namespace Vantor
