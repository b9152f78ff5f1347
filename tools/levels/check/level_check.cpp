/*
 * Judges one level and gathers complaints in a Problems list, so that one run can report several.
 * CheckDesign reads the header and the mechanics from the record, then builds a HeadlessPlayer to
 * look at the finished board. CheckLevel goes on to the seeds only when the design has no
 * complaints, and turns what RequireFitSeed and Replay throw into a line for that seed. Both of
 * those play the tutorial's script in a new FirstTimeGame, so no game state passes from one seed
 * or step to the next.
 */
#include "tools/levels/check/level_check.h"

#include "gameplay/phases/move_order.h"
#include "gameplay/setup/notation/cell_text.h"
#include "gameplay/targets/i_target_controller.h"
#include "shared/list.h"
#include "tools/levels/check/board_check.h"
#include "tools/levels/check/mechanics.h"
#include "tools/levels/play/first_time_game.h"

namespace Levels {
namespace {

constexpr int kTwoGoalsLevel = 30;

void CheckHeader(const Slot& slot, const LevelRecord& record, Problems& problems) {
    const Board& level = record.board;
    problems.Require(level.id == slot.id && level.boardData->id == slot.id && level.position == slot.position,
                     fmt::format("the id must be {} and the position {}", slot.id, slot.position));
    problems.Require(level.boardVersion == 1 && level.testId == -1 && level.boardData->conversion == 4,
                     "boardVersion must be 1, testId -1 and conversion 4");
    problems.Require(level.name && !level.name->empty(), "it has no name");
    const auto hasAmount = [](const std::optional<std::vector<int>>& list) { return list && List::Sum(*list) > 0; };
    problems.Require(hasAmount(level.gamesRequiredToChangeSeed), "gamesRequiredToChangeSeed is missing");
    // hasAmount must come first: it is false for an absent list, which must not be dereferenced. A
    // positive sum alone would let a 0 through, as in {0, 5}, so each total is tested too.
    for (const auto* taps : {&level.regularBoostMoves, &level.easyBoostMoves}) {
        problems.Require(hasAmount(*taps) && List::All(**taps, [](int total) { return total > 0; }),
                         "the garage's taps must be above 0");
    }
    for (const auto* pool : {&level.regularBoostPool, &level.easyBoostPool}) {
        problems.Require(hasAmount(*pool) && (*pool)->size() <= 4, "the garage needs boosters, of up to four kinds");
    }
    problems.Require(
        List::Sum(level.boardData->randomness.inPool, [](const CarRandom& cars) { return cars.count; }) > 0,
        "the queue has no cars");
    const Band band = BandOf(level.position, level.isHard);
    problems.Require(band.Contains(record.intendedRate),
                     fmt::format("the intended rate must be {} to {}", band.low, band.high));
    problems.Require(!level.isHard || slot.reachedAt >= kFirstHardLevel, "it is too early for a hard level");
}

void CheckMechanics(const LevelLibrary& library, const Slot& slot, const Board& level, Problems& problems) {
    const std::set<std::string> features = FeaturesOf(library, level);
    // Two rules per mechanic: reachedAt limits what a level may use, while number picks the level
    // that must use it. With {"bin", 3}, a slot reached at 2 may not have a bin, and level 3 must
    // have one and not be hard.
    for (const auto& [name, firstLevel] : Mechanics()) {
        const bool isUsed = features.contains(std::string(name));
        problems.Require(!isUsed || firstLevel <= slot.reachedAt,
                         fmt::format("{} is not introduced until level {}", name, firstLevel));
        if (firstLevel == slot.number) {
            problems.Require(isUsed && !level.isHard, fmt::format("this level must introduce {}, and gently", name));
        }
    }
    const size_t goals = level.boardData->Targets().size();
    problems.Require(goals == 1 || (goals == 2 && slot.reachedAt >= kTwoGoalsLevel),
                     fmt::format("a level has one goal, or from level {} on two", kTwoGoalsLevel));
    problems.Require(slot.number != kTwoGoalsLevel || goals == 2, "this level must introduce two goals");

    const BoardTutorial* tutorial = library.Tutorials().Find(level.id);
    if (!tutorial) return;
    problems.Require(!level.boardData->tutorial, "a tutorial's board takes its first cars from the script");
    const bool teachesGarage = slot.number == library.Tables().Gatekeeper().garageUnlockLevel;
    problems.Require(!features.contains("empty") || (tutorial->boostType == BoostType::NONE && !teachesGarage),
                     "the empty goal hides the boosters and the garage that this level teaches");
    const auto fillsInScript = [](int taps) { return taps == 2 || taps == 3; };
    problems.Require(!teachesGarage || (level.regularBoostMoves && List::All(*level.regularBoostMoves, fillsInScript)),
                     "the garage must fill during its tutorial, after 2 or 3 taps");
}

void CheckSeedsAndStars(const LevelLibrary& library, const Board& level, Problems& problems) {
    problems.Require(
        level.regularSeeds && level.regularSeeds->size() >= 3 && level.easySeeds && level.easySeeds->size() >= 2,
        "it needs three regular and two easy seeds");
    const std::vector<std::string> seeds = SeedsOf(level);
    problems.Require(std::set(seeds.begin(), seeds.end()).size() == seeds.size(), "a seed is listed twice");
    problems.Require(
        level.starPointsX > 0 && level.starPointsX < level.starPointsY && level.starPointsY < level.starPointsZ,
        "the stars' points must be above 0 and ascending");
    // The first star must cost no more than the least score of a win: if the goals alone give 150
    // points, a starPointsX of 151 is a problem.
    problems.Require(level.starPointsX <= LeastWinningScore(library, level), "a win might earn no star");
}

void Replay(const LevelLibrary& library, const Board& level, const Solution& solution) {
    FirstTimeGame game(library, level, FirstTimeSettings(library, level, solution.seed, solution.garageSeed));
    game.PlayScript();
    const std::vector<Point> taps = ParseTaps(solution.taps);
    // The script has already made the first taps, so play resumes after them: with 3 scripted taps
    // and 10 in the solution, this loop plays indexes 3 to 9.
    for (size_t i = game.Taps().size(); i < taps.size(); ++i) {
        if (!game.Tap(taps[i])) throw std::runtime_error(fmt::format("the solution's tap {} is refused", i + 1));
    }
    // The loop passed over the scripted taps without comparing them. This also catches a solution
    // that is shorter than the script.
    if (game.Taps() != taps) throw std::runtime_error("the solution does not begin with the tutorial's taps");
    if (game.Player().Result() != GameResult::Won) throw std::runtime_error("the solution does not win");
    // The score is read after the rush hour, so a solution's recorded score has to include it.
    game.Player().PlayRushHour();
    const int score = game.Player().Score();
    if (score != solution.score)
        throw std::runtime_error(fmt::format("the solution scores {}, not {}", score, solution.score));
    if (score < level.starPointsZ) throw std::runtime_error("the solution does not earn three stars");
}

// Throws on the first finding: a field that can move in one of the kOrder directions, then a
// match, then a target that can run.
void RequireRest(BoardControllerBase& board) {
    const auto fail = [](const FieldModel& field, const char* what) {
        throw std::runtime_error(
            fmt::format("cell {},{} {} before the first tap", field.Position().x, field.Position().y, what));
    };
    for (const Direction direction : MoveOrder::kOrder) {
        const FieldList loose = board.FinderModule().Helper().FindMovableByDirection(direction);
        if (!loose.empty()) fail(*loose.front(), "is free to drive");
    }
    if (const auto runs = board.FinderModule().FindMatches(); !runs.empty()) fail(*runs.front().front(), "matches");
    if (board.TargetController().CanRun()) throw std::runtime_error("a pad or runway is clear before the first tap");
}

// Matches a goal to its score row by enum name. The goal's name is put in upper case and the row's
// loses its underscores, so COLOR_TARGET in a row would meet COLORTARGET. The colour goals share
// that one name, and a goal without a row gives 0.
int PointsOf(const ContentTables& tables, TargetType goal) {
    std::string name = ToUpper(EnumName(goal));
    if (List::Contains(TargetsInfo::kColorTargets, goal)) name = "COLORTARGET";
    if (goal == TargetType::Empty) name = "RUNCAR";
    const Score* row = List::Find(tables.GetScores(),
                                  [&](const Score& row) { return ReplaceAll(EnumName(row.type), "_", "") == name; });
    return row ? row->points : 0;
}

}  // namespace

Problems CheckDesign(const LevelLibrary& library, const Slot& slot, const LevelRecord& record) {
    Problems problems;
    const Board& level = record.board;
    CheckHeader(slot, record, problems);
    // A throw in CheckMechanics also skips CheckBoard, but the lines found so far stay. The fixed
    // seed "0,0" lets the board be built without choosing one of the level's own.
    problems.Try([&] {
        CheckMechanics(library, slot, level, problems);
        const HeadlessPlayer player(level, FirstTimeSettings(library, level, "0,0", 0));
        CheckBoard(player.Controller(), *level.boardData, problems);
    });
    return problems;
}

Problems CheckLevel(const LevelLibrary& library, const Slot& slot, const LevelRecord& record) {
    Problems problems = CheckDesign(library, slot, record);
    if (!problems.lines.empty()) return problems;
    CheckSeedsAndStars(library, record.board, problems);
    for (const std::string& seed : SeedsOf(record.board)) {
        // Each seed has its own try, so that one failure does not keep the other seeds from being
        // checked.
        try {
            RequireFitSeed(library, record.board, seed);
            const Solution* solution =
                List::Find(record.solutions, [&](const Solution& it) { return it.seed == seed; });
            if (!solution) throw std::runtime_error("it has no solution");
            Replay(library, record.board, *solution);
        } catch (const std::exception& error) {
            problems.lines.push_back(fmt::format("seed {}: {}", seed, error.what()));
        }
    }
    return problems;
}

// The test for rest must precede the script, whose taps change the board. The garage seed is 0
// here, whereas Replay takes the one stored with the solution.
void RequireFitSeed(const LevelLibrary& library, const Board& level, const std::string& seed) {
    FirstTimeGame game(library, level, FirstTimeSettings(library, level, seed, 0));
    RequireRest(game.Player().Controller());
    game.PlayScript();
}

int LeastWinningScore(const LevelLibrary& library, const Board& level) {
    const BoardData& contents = *level.boardData;
    return List::Sum(contents.Targets(), [&](const TargetData& goal) {
        const TargetType kind = GoalTypeOf(goal.id, library.Tables());
        // A train or empty goal counts once, whatever its parameter. For grass, the cells that
        // already carry this goal's tile are taken off: a parameter of 20 with 5 such cells leaves
        // 15, which at 10 points each would add 150.
        int amount = kind == TargetType::Train || kind == TargetType::Empty ? 1 : goal.parameter;
        if (kind == TargetType::Grass) {
            amount -= List::Sum(contents.fields,
                                [&](const FieldData& cell) { return cell.tileData.objectId == goal.id ? 1 : 0; });
        }
        return amount * PointsOf(library.Tables(), kind);
    });
}

}  // namespace Levels
