/*
 * Answers sign queries from lists of tiles that are filled once and then only read.
 */
#pragma once

#include <array>

#include "gameplay/phases/signs/i_sign_controller.h"

namespace Jastrel::Gameplay {

class BoardModel;

class SignHelper final : public ISignHelper {
public:
    explicit SignHelper(const BoardModel& model);

    Direction GetDirection(Point position) const override;
    const std::vector<TileModel*>& GetTilesByDirection(Direction direction) const override;
    const std::vector<TileModel*>& Signs() const override { return signs_; }

private:
    // The lists hold plain pointers to this model's tiles, so the model and its tiles must outlive
    // the helper.
    const BoardModel& model_;
    std::array<std::vector<TileModel*>, 5> signModels_;  ///< by Direction value; none under NONE
    std::vector<TileModel*> signs_;
};

}  // namespace Jastrel::Gameplay
