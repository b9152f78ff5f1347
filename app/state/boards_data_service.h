#pragma once

#include <functional>

#include "app/state/contracts/i_boards_data_service.h"
#include "app/state/storage/sql_lite_connector.h"
#include "engine/platform/system.h"

namespace Vantor {

class BoardsDataService final : public IBoardsDataService {
public:
    static constexpr int kMaxRetries = 10;

    using Sleep = std::function<void(int milliseconds)>;

    /// A failed read is tried again after a short `sleep`, which blocks the caller.
    BoardsDataService(std::unique_ptr<SqlLiteConnector> connector, IRandom& random, Sleep sleep = SleepThread)
        : connector_(std::move(connector)), random_(random), sleep_(std::move(sleep)) {}

    std::shared_ptr<BoardData> GetData(int id) override;

private:
    static void SleepThread(int milliseconds);

    std::unique_ptr<SqlLiteConnector> connector_;
    IRandom& random_;
    Sleep sleep_;
};

}  // namespace Vantor
