#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "gameplay/board/i_board_view_base.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/score_controller.h"
#include "gameplay/targets/i_target_strategy_view_factory.h"
#include "gameplay/targets/target_controller.h"

namespace Jastrel::Gameplay {

/// A board with a car supply, a score and goals, but no move loop: the test places the fields and says when a tap
/// begins and a move ends.
class BareBoard : IBoardViewBase, ITargetStrategyViewFactory {
public:
    static constexpr int kSide = 6;

    /// `goalTiles` replace the plain tiles at their positions.
    explicit BareBoard(GameSettings settings = {}, const std::vector<FieldData>& goalTiles = {})
        : board(MakeModel(goalTiles), std::move(settings), 0) {
        board.SetSpawnController(std::make_unique<Spawns>());
        board.SetMoveController(std::make_unique<Moves>());
        board.SetTargetController(
            std::make_unique<TargetController>(board, TargetStrategyFactory(board, *this, *this)));
        board.SetScoreController(std::make_unique<ScoreController>(board, board.Settings()));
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

    /// One for each landing that has been started; the test ends them.
    std::vector<Completion<>> landings;
    BoardControllerBase board;

private:
    struct Spawns : ISpawnController {
        Event<PlayerInputType, Point>& OnBeforeSpawn() override { return before; }
        Event<Point, FieldModel&, const Car&>& OnSpawn() override { return unused; }
        Event<Point, FieldModel&, const Car&>& OnSpawnMoveFinished() override { return unused; }
        void OnInput(InputState, Point, PlayerInputType) override {}
        bool CheckIfFieldWasJustSpawned(const FieldModel&) const override { return false; }
        void Destroy() override {}

        Event<PlayerInputType, Point> before;
        Event<Point, FieldModel&, const Car&> unused;
    };

    struct Moves : IMoveController {
        bool InProgress() const override { return false; }
        Event<>& OnMoveFinished() override { return finished; }
        Event<>& OnAfterMoveFinished() override { return afterFinished; }
        void Spawn(Direction) override {}
        void Destroy() override {}

        Event<> finished;
        Event<> afterFinished;
    };

    struct TileView : ITileTargetStrategyView {
        void Destroy() override {}
        void TargetMet(TileModel&) override {}
    };

    struct LandingView : ILandingStrategyView {
        explicit LandingView(BareBoard& bare) : owner(bare) {}
        Task<> LandAsync(Point) override { return owner.landings.emplace_back(owner.board.Life()).GetTask(); }

        BareBoard& owner;
    };

    static BoardModel MakeModel(const std::vector<FieldData>& goalTiles) {
        BoardData contents;
        for (int i = 0; i < kSide * kSide; ++i) contents.fields.emplace_back().SetPosition({i / kSide, i % kSide});
        for (const FieldData& tile : goalTiles) contents.fields[tile.X() * kSide + tile.Y()] = tile;
        return BoardModel(contents);
    }

    void CreateField(FieldModel&) override {}
    void ShowScoreFx(int, std::string_view, Point) override {}
    void ShowScoreFxDelayed(int, std::string_view, Point, float) override {}
    void RefreshScore() override {}
    Event<>& OnScoreRefresh() override { return onScoreRefresh_; }
    std::vector<float> GetTileDestroyTimings(int tileNumber) override { return std::vector<float>(tileNumber); }

    std::unique_ptr<ITileTargetStrategyView> CreateSnow(int) override { return std::make_unique<TileView>(); }
    std::unique_ptr<ITileTargetStrategyView> CreateGrass(int) override { return std::make_unique<TileView>(); }
    std::unique_ptr<ILandingStrategyView> CreateChopper() override { return std::make_unique<LandingView>(*this); }
    std::unique_ptr<ILandingStrategyView> CreateSmallPlane() override { return CreateChopper(); }
    std::unique_ptr<ILandingStrategyView> CreateBigPlane() override { return CreateChopper(); }

    Event<> onScoreRefresh_;
};

}  // namespace Jastrel::Gameplay
