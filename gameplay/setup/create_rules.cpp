/*
 * Gives a board that already has its fields the rules it is played by. The car supply and the
 * roller's strategy are set up first, then the board builds its rules from a set of timed parts,
 * the behaviours run, and the random cars are laid out last. CreateLevelFields must have run
 * before, because it sets the roller flag that is read here.
 */
#include "gameplay/setup/create_rules.h"

#include "gameplay/behaviours/behaviours_process.h"
#include "gameplay/board/i_gameplay_sound_events.h"
#include "gameplay/level/board_data.h"
#include "gameplay/phases/board_seed.h"
#include "gameplay/phases/layout_processes.h"
#include "gameplay/phases/move_controller.h"
#include "gameplay/phases/move_phase_factory.h"
#include "gameplay/phases/movers/special_move_controller.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/setup/timed.h"

namespace Jastrel::Gameplay {
namespace {

void FillCarSupply(BoardControllerBase& board, const BoardData& contents) {
    // Stays empty without a tutorial or without predefined colours. It only views the tutorial's
    // list, without a copy.
    std::span<const int> firstCars;
    if (contents.tutorial && contents.tutorial->predefinedColors) firstCars = *contents.tutorial->predefinedColors;
    board.ColorController().Init(contents.randomness.inPool, firstCars);
}

// The rules on the game's clock, shown through the presentation. Needed only while the rules are made.
class TimedParts final : public IRuleParts {
public:
    TimedParts(Stage stage, IBoardViewBase& view)
        : stage_(stage),
          view_(view),
          railHelpers_(stage),
          phases_(railHelpers_),
          goalViews_(stage),
          boosterAnimators_(stage) {}

    IBoardViewBase& View() override { return view_; }
    // This and the next two getters lend out members, so what they return must not be used once
    // the parts are gone. The Create methods hand over ownership instead.
    MovePhaseFactory& Phases() override { return phases_; }
    ITargetStrategyViewFactory& GoalViews() override { return goalViews_; }
    IBonusCarAnimatorFactory& BoosterAnimators() override { return boosterAnimators_; }
    std::unique_ptr<IGameplaySoundEvents> CreateSoundEvents() override {
        return stage_.presentation.CreateSoundEvents();
    }
    std::unique_ptr<ISpawnController> CreateSpawnController(BoardControllerBase&) override {
        return std::make_unique<SpawnController>(stage_);
    }
    std::unique_ptr<IFlyAnimationController> CreateFlyAnimationController(BoardControllerBase&) override {
        return std::make_unique<GoalFlights>(stage_);
    }

private:
    Stage stage_;
    IBoardViewBase& view_;
    // Must stay above phases_, whose constructor takes it: members are built in the order of their
    // declaration, not in that of the initializer list.
    RailMoveHelperFactory railHelpers_;
    MovePhaseFactory phases_;
    TargetStrategyViewFactory goalViews_;
    BonusCarAnimatorFactory boosterAnimators_;
};

void LayOutRandomCars(BoardControllerBase& board, const CarRandomness& pools) {
    const GameSeedsModel& seeds = board.Settings().seeds;
    // A layout seed or a number such as "12345" decides the board by itself, and the car seed is
    // not passed on. Any other text falls through to the two processes below.
    if (IsLayoutSeed(seeds.board) || ParseInt(seeds.board)) return ApplyBoardSeed(board, pools, seeds.board);
    // A short seed that is no number must not cost the player the life that starting has taken.
    RandomizeColorProcess(pools, board, seeds.car).Process();
    // Starts from the same car seed as the colours, so both draws depend on that one value.
    RandomizeDirectionProcess(board, seeds.car).Process();
}

}  // namespace

void CreateLevelRules(Stage stage, IBoardViewBase& view, const BoardData& contents) {
    BoardControllerBase& board = stage.board;
    FillCarSupply(board, contents);
    if (board.Helper().roller) board.SpecialMoveController().AttachMoveStrategy(CreateRollerStrategy(stage));
    // Lives only until this function returns, which is why the rules may not keep references to
    // its members.
    TimedParts parts(stage, view);
    board.CreateRules(parts);
    BehavioursProcess(board).Process();
    LayOutRandomCars(board, contents.randomness);
}

}  // namespace Jastrel::Gameplay
