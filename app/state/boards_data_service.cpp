/*
 * Reads one board's contents from the database and parses them, trying again after a short random
 * pause until a read succeeds or the tries run out.
 */
#include "app/state/boards_data_service.h"

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "app/state/storage/sql_commands.h"
#include "shared/log.h"

namespace Vantor {

std::shared_ptr<BoardData> BoardsDataService::GetData(int id) {
    auto select = SelectBoardCommand(id);
    std::string lastError;
    for (int tries = 0; tries < kMaxRetries; ++tries) {
        try {
            connector_->Execute(select);
            // Thrown inside the try block, so an empty read is repeated just like a failed query
            // or parse.
            if (select.Data().empty()) throw std::runtime_error("Empty board read.");
            return std::make_shared<BoardData>(BoardData::Parse(select.Data()));
        } catch (const std::exception& error) {
            lastError = error.what();
            sleep_(random_.Range(1, 50));
        }
    }
    // Only the error of the last try is kept for the log.
    Log::Warning(fmt::format("Reading board {}: {}", id, lastError));
    throw std::runtime_error(fmt::format("Board id '{0}' cannot be loaded.", id));
}

void BoardsDataService::SleepThread(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace Vantor
