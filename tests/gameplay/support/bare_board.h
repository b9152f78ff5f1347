#pragma once

#include <utility>
#include <vector>

#include "gameplay/phases/i_move_controller.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/targets/i_target_controller.h"
#include "tests/gameplay/support/plain_rules.h"
#include "tests/gameplay/support/sketched_board.h"

namespace Jastrel::Gameplay {

/// A board with its rules and no fields: the test places the fields and says when a tap begins and a move ends.
class BareBoard {
public:
    static constexpr int kSide = 6;

    /// `goalTiles` replace the plain tiles at their positions.
    explicit BareBoard(GameSettings settings = {}, const std::vector<FieldData>& goalTiles = {})
        : board(MakeModel(goalTiles), std::move(settings), 0, NoClock()) {
        board.CreateRules(rules);
    }

    FieldModel& Place(Point position, FieldType type, FieldObjectData object) {
        FieldData cell;
        cell.SetPosition(position);
        cell.type = type;
        cell.objectData = std::move(object);
        return board.AddFieldInvisible(cell);
    }

    FieldModel& PlaceCar(Point position, int carId) { return Place(position, FieldType::Car, {.objectId = carId}); }

    void BeginTap(PlayerInputType type = PlayerInputType::Default) {
        board.SpawnController().OnBeforeSpawn().Invoke(type, {});
    }
    void FinishMove() { board.MoveController().OnMoveFinished().Invoke(); }

    PlainRules rules;
    BoardControllerBase board;
    /// One for each landing that has been started; the test ends them.
    std::vector<Completion<>>& landings = rules.landings;

private:
    static BoardModel MakeModel(const std::vector<FieldData>& goalTiles) {
        BoardData contents;
        for (int i = 0; i < kSide * kSide; ++i) contents.fields.emplace_back().SetPosition({i / kSide, i % kSide});
        for (const FieldData& tile : goalTiles) contents.fields[tile.X() * kSide + tile.Y()] = tile;
        return BoardModel(contents);
    }
};

}  // namespace Jastrel::Gameplay
