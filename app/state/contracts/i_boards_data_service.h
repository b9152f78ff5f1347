#pragma once

#include <memory>

#include "app/common/contracts/primitives.h"
#include "gameplay/level/board_data.h"

namespace Vantor {

/// The format that the converters bring every level up to.
constexpr int kCurrentBoardConversion = Jastrel::Gameplay::kLatestConversion;

/// Reads the board database.
class IBoardsDataService {
public:
    static constexpr std::string_view kFileName = "Boards";

    virtual ~IBoardsDataService() = default;

    /// A level's contents, in the format that they were stored in. Throws when they cannot be read.
    virtual std::shared_ptr<BoardData> GetData(int id) = 0;
};

}  // namespace Vantor
