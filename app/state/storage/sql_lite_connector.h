#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "app/state/contracts/i_local_storage_provider.h"
#include "shared/storage/sqlite.h"

namespace Vantor {

class ISqlCommand {
public:
    virtual ~ISqlCommand() = default;

    virtual void Execute(SqliteDatabase& connection) = 0;
    /// Hands the result on. It is for the command's owner to call.
    virtual void Complete() {}
};

/// Opens the file anew for every command, so that a download may replace it between two.
class SqlLiteConnector final {
public:
    /// A writable database is created now, if it is missing.
    SqlLiteConnector(std::filesystem::path file, SqliteDatabase::Access access);

    /// From any thread; commands take turns. Throws `SqliteError`.
    void Execute(ISqlCommand& command);

private:
    std::filesystem::path file_;
    SqliteDatabase::Access access_;
    std::mutex lock_;
};

namespace SqlLiteConnectorFactory {

/// Read-only: an empty file made by opening it would pass for installed content.
std::unique_ptr<SqlLiteConnector> CreateBoards(const ILocalStorageProvider& provider);
/// The score store.
std::unique_ptr<SqlLiteConnector> CreateVantStorage(const ILocalStorageProvider& provider);

}  // namespace SqlLiteConnectorFactory

}  // namespace Vantor
