#include "gameplay/setup/create_rules.h"

#include "gameplay/behaviours/behaviour_controller.h"
#include "gameplay/behaviours/behaviours_process.h"
#include "gameplay/board/i_gameplay_sound_events.h"
#include "gameplay/level/board_data.h"
#include "gameplay/phases/board_seed.h"
#include "gameplay/phases/layout_processes.h"
#include "gameplay/phases/move_phase_factory.h"
#include "gameplay/phases/movers/special_move_controller.h"
#include "gameplay/phases/moves.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/match_controller.h"
#include "gameplay/score/score_controller.h"
#include "gameplay/setup/timed.h"
#include "gameplay/targets/target_controller.h"
#include "gameplay/targets/target_strategy_factory.h"

namespace Jastrel::Gameplay {
namespace {

void FillCarSupply(BoardControllerBase& board, const BoardData& contents) {
    std::span<const int> firstCars;
    if (contents.tutorial && contents.tutorial->predefinedColors) firstCars = *contents.tutorial->predefinedColors;
    board.ColorController().Init(contents.randomness.inPool, firstCars);
}

// Controllers subscribe as they are made, so this is also the order in which they hear of things.
void CreateControllers(Stage stage, IBoardViewBase& view) {
    BoardControllerBase& board = stage.board;
    RailMoveHelperFactory railHelpers(stage);
    MovePhaseFactory phases(railHelpers);
    TargetStrategyViewFactory goalViews(stage);
    BonusCarAnimatorFactory boosterAnimators(stage);

    if (board.Helper().roller) board.SpecialMoveController().AttachMoveStrategy(CreateRollerStrategy(stage));
    board.SetSpawnController(std::make_unique<SpawnController>(stage));
    board.SetMoveController(std::make_unique<MoveController>(board, view, phases));
    board.SetMatchController(std::make_unique<MatchController>(board, view));
    board.SetTargetController(std::make_unique<TargetController>(board, TargetStrategyFactory(board, view, goalViews)));
    board.SetBonusCarController(std::make_unique<BonusCarController>(board, view, boosterAnimators));
    board.SetScoreController(std::make_unique<ScoreController>(board, board.Settings()));
    board.SetBehaviourController(
        std::make_unique<BehaviourController>(board.Life(), board.MoveController().OnMoveFinished()));
    board.SetSoundEvents(stage.presentation.CreateSoundEvents());
    board.SetFlyAnimationController(std::make_unique<GoalFlights>(stage));
}

void LayOutRandomCars(BoardControllerBase& board, const CarRandomness& pools) {
    const GameSeedsModel& seeds = board.Settings().seeds;
    if (IsLayoutSeed(seeds.board) || ParseInt(seeds.board)) return ApplyBoardSeed(board, pools, seeds.board);
    // A short seed that is no number must not cost the player the life that starting has taken.
    RandomizeColorProcess(pools, board, seeds.car).Process();
    RandomizeDirectionProcess(board, seeds.car).Process();
}

}  // namespace

void CreateLevelRules(Stage stage, IBoardViewBase& view, const BoardData& contents) {
    BoardControllerBase& board = stage.board;
    FillCarSupply(board, contents);
    CreateControllers(stage, view);
    BehavioursProcess(board).Process();
    LayOutRandomCars(board, contents.randomness);
}

}  // namespace Jastrel::Gameplay
