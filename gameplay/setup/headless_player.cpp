/*
 * Plays whole games without a screen, and uses that to check that a level can start. ParseSeeds
 * and the settings functions prepare a game, and the HeadlessPlayer constructor takes a session
 * through all its steps. After that, Tap sends a press and a release, and Settle runs busy frames
 * until the board rests. Result, MovesLeft and Score read the state straight from the session, so
 * nothing is cached here.
 */
#include "gameplay/setup/headless_player.h"

#include <fmt/format.h>

#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/phases/board_seed.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/setup/create_settings.h"
#include "gameplay/setup/level_error.h"
#include "gameplay/setup/rush_hour.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {

GameSeedsModel ParseSeeds(const Board& level, std::string_view text, int garageSeed) {
    // Without exactly two parts, car stays empty and the test below stops before it reads
    // parts[0]. "0,7" gives board "0" and car 7, while "7" alone is refused. The board part stays
    // text, because it may be a layout seed instead of a number.
    const std::vector<std::string> parts = Split(text, ',');
    const std::optional<int> car = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
    if (!car || !(IsLayoutSeed(parts[0]) || ParseInt(parts[0]))) {
        throw LevelError(level, fmt::format("the seed \"{}\" is not of the form BOARD,CAR", text));
    }
    // The whole text is compared, so a seed that is spelled differently from the list counts as
    // Hard.
    const bool isEasy = level.easySeeds && List::Contains(*level.easySeeds, std::string(text));
    return {parts[0], *car, garageSeed, isEasy ? SeedType::Easy : SeedType::Hard};
}

GameSettings CreateHeadlessSettings(const Board& level, const ContentTables& tables, GameSeedsModel seeds) {
    const ContentTables::Switches& switches = tables.Gatekeeper();
    GameSettings settings = CreateGameSettings(level, tables, std::move(seeds));
    settings.newBoostBehaviour = switches.newBoostBehaviour;
    settings.boostGoalClear = switches.boostGoalClear;
    // Below the unlock level, the garage keeps the status that CreateGameSettings gave it.
    if (level.position == 0 || level.position >= switches.garageUnlockLevel) settings.garage = FeatureStatus::Active;
    return settings;
}

void CheckLevelStarts(const Board& level, const IGameplayContentSettings& tables) {
    std::vector<std::string> seeds;
    for (const auto* listed : {&level.regularSeeds, &level.easySeeds}) {
        if (*listed) seeds.insert(seeds.end(), (*listed)->begin(), (*listed)->end());
    }
    if (seeds.empty()) seeds.emplace_back("0,0");
    for (const std::string& seed : seeds) {
        // Building the player already runs every step, and each seed gets a fresh game. Playing
        // also requires a move to be left, so a level that grants none is refused here too.
        const HeadlessPlayer player(level, CreateGameSettings(level, tables, ParseSeeds(level, seed)));
        if (player.Result() != GameResult::Playing) throw LevelError(level, "the game is over before it starts");
    }
}

// nothingShown_ is declared before session_, which keeps a reference to it, and so it also
// outlives the session.
HeadlessPlayer::HeadlessPlayer(Board level, GameSettings settings, SessionOptions options, const Intro& intro)
    : session_(std::move(level), std::move(settings), nothingShown_, options) {
    session_.CreateFields();
    session_.CreateRules();
    session_.Init();
    if (intro) intro(session_);
    session_.Start();
    session_.OpenForTaps();
}

bool HeadlessPlayer::Tap(Point cell) {
    session_.OnInput(InputState::Hit, cell);
    session_.OnInput(InputState::Release, cell);
    // The answers of OnInput are not used: a tap that started a move shows in the session having
    // left its rest. So call Tap only on a resting board.
    if (session_.IsAtRest()) return false;
    lastTap_ = cell;
    Settle();
    return true;
}

void HeadlessPlayer::Settle() {
    // The limit is counted in clock frames from now, not in passes of the loop, so each call has
    // the full allowance.
    const std::int64_t lastFrame = session_.Clock().Frame() + kMaxFramesPerMove;
    BlameLevel(session_.Level(), [&] {
        while (session_.RunNextBusyFrame()) {
            if (session_.Clock().Frame() > lastFrame) FailToRest("something keeps moving");
        }
    });
    // No delay is pending at this point, so what remains is a move that has not finished or a lock
    // still held.
    if (!session_.IsAtRest()) FailToRest("the move waits for something that never happens");
}

void HeadlessPlayer::PlayRushHour() {
    BoardControllerBase& board = Controller();
    if (Result() != GameResult::Won || !RushHour::IsEarned(board)) return;
    // The cars are drawn once, when the loop begins, and only their number is used: three drawn
    // cars mean three calls of ScoreCar, then Finish.
    for (size_t cars = RushHour::DrawCars(board).size(); cars > 0; --cars) RushHour::ScoreCar(board);
    RushHour::Finish(board);
}

GameResult HeadlessPlayer::Result() const {
    // The outcome goes before the count of moves, so a win with the very last move is Won and not
    // OutOfMoves.
    if (const auto won = session_.Outcome()) return *won ? GameResult::Won : GameResult::Lost;
    return MovesLeft() > 0 ? GameResult::Playing : GameResult::OutOfMoves;
}

std::vector<Point> HeadlessPlayer::FreeArrows() const {
    std::vector<Point> arrows = Controller().ArrowModule().Arrows();
    std::erase_if(arrows, [this](Point cell) { return !Controller().IsTileEmpty(cell); });
    return arrows;
}

int HeadlessPlayer::MovesLeft() const {
    return Controller().MovesLeftController().Count();
}

int HeadlessPlayer::Score() const {
    return Controller().ScoreController().RealScore();
}

void HeadlessPlayer::FailToRest(std::string_view why) const {
    throw LevelError(session_.Level(), fmt::format("after the tap on cell {}_{} the board never comes to rest: {}",
                                                   lastTap_.x, lastTap_.y, why));
}

}  // namespace Jastrel::Gameplay
