#pragma once

#include <memory>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "gameplay/level/board.h"

namespace Vantor {

/// The boards of the map. Those that it hands out have their contents loaded and in the current format; it throws when
/// these cannot be read.
class IBoardService {
public:
    virtual ~IBoardService() = default;

    virtual int MaxPosition() const = 0;
    /// The largest int when no board is hard.
    virtual int FirstHardPosition() const = 0;
    /// The default version of each position, in order. Their contents may not be loaded.
    virtual const std::vector<std::shared_ptr<Board>>& SortedMapBoards() const = 0;

    /// Of several versions, the player keeps the one entered first. Null when there is none.
    virtual std::shared_ptr<Board> GetBoard(int position) = 0;
    virtual std::shared_ptr<Board> GetBoardById(int id) = 0;

    /// False when the lists differ in length or repeat a value; also at an unknown id, where it stops half done.
    virtual bool TrySwapBoardsOnMap(const std::vector<int>& positions, const std::vector<int>& boardIds) = 0;
};

}  // namespace Vantor
