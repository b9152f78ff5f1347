#pragma once

#include "gameplay/board/board_controller_base.h"
#include "gameplay/board/i_delay_service.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/setup/game_presentation.h"

namespace Jastrel::Gameplay {

/// What the classes of this folder work with. Each stands where the rules expect an animator: it tells the
/// presentation what to show, lets the duration pass on the game's clock, and does what is due at the end.
struct Stage {
    BoardControllerBase& board;
    GamePresentation& presentation;

    void After(float seconds, std::function<void()> action) const {
        board.DelayService().Delay(board.Life(), std::move(action), seconds);
    }

    Task<> Wait(float seconds) const { return board.DelayService().DelayAsync(board.Life(), seconds * 1000); }

    void ShowPoints(ScoreType type, std::string_view color, Point cell) const {
        presentation.ShowPoints(board.ScoreController().GetPoints(type), color, cell, 0);
    }
};

}  // namespace Jastrel::Gameplay
