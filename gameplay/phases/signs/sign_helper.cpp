/*
 * Sorts the board's sign tiles by direction once, at construction, so that later queries need no
 * scan of the board.
 */
#include "gameplay/phases/signs/sign_helper.h"

#include "gameplay/field/board_model.h"

namespace Jastrel::Gameplay {

SignHelper::SignHelper(const BoardModel& model) : model_(model) {
    for (const auto& tile : model.GameTiles()) {
        if (tile->Sign() != Direction::NONE) {
            // The direction's numeric value is the index. One beyond the array makes at() throw,
            // here and in GetTilesByDirection.
            signModels_.at(static_cast<std::size_t>(tile->Sign())).push_back(tile.get());
            signs_.push_back(tile.get());
        }
    }
}

Direction SignHelper::GetDirection(Point position) const {
    const TileModel* tile = model_.GetTile(position);
    return tile ? tile->Sign() : Direction::NONE;
}

const std::vector<TileModel*>& SignHelper::GetTilesByDirection(Direction direction) const {
    return signModels_.at(static_cast<std::size_t>(direction));
}

}  // namespace Jastrel::Gameplay
