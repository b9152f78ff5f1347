#include "tests/journeys/support/playing_game.h"

#include <fmt/format.h>

#include "app/contracts/game/i_board_view.h"
#include "app/contracts/game/i_game_service.h"
#include "app/contracts/state/i_board_service.h"
#include "app/contracts/state/i_game_state_service.h"
#include "app/contracts/tutorial/i_tutorial_service.h"
#include "app/framework/ads/z_ads.h"
#include "app/framework/analytics/z_analytics.h"
#include "app/framework/z_framework.h"
#include "gameplay/setup/headless/headless_player.h"
#include "gameplay/setup/notation/level_text.h"
#include "shared/files.h"
#include "tests/app/support/test_services.h"
#include "tests/app/support/test_state.h"
#include "tests/journeys/support/loading.h"
#include "tests/support/folders.h"
#include "tools/levels/level_record.h"

namespace Vantor {

SavedPlayer::SavedPlayer(int level, const Edit& edit) {
    TestProcess earlierRun(Options());
    TestServices services(earlierRun.process);
    AddStateWithNewPlayer(services);
    GameState& state = services.GameStateService().GameState();
    state.playerProgress.scores.assign(static_cast<std::size_t>(level - 1), 1);
    state.playerProgress.UnlockNextLevel();
    state.shownPopups.newBoostNotificationShown = true;  // as for anybody who began with this version
    if (edit) edit(state);
    services.GameStateService().Save();
    earlierRun.driver.Step();
}

StoredSolution StoredSolution::Of(int position, std::size_t index) {
    const std::string name = fmt::format("content/levels/{:03}.json", position);
    const auto record = Levels::LevelRecord::Parse(ReadFile(Testing::SourceFolder() / name), name);
    const Levels::Solution& solution = record.solutions.at(index);
    return {ParseSeeds(record.board, solution.seed, solution.garageSeed), Levels::ParseTaps(solution.taps),
            solution.score};
}

PlayingGame::PlayingGame(int level, const Edit& edit, PixelSize screen)
    : SavedPlayer(level, edit), RunningGame(Options(screen)) {
    const ZFramework& framework = App().Process().Framework();
    framework.Analytics().SetGDPRConsent(true);
    framework.Ads().CollectSensitiveData(true);
    Services().TutorialService().SetDisableForceLaunchFirstLevel(true);
    Load(*this);
}

GameState& PlayingGame::State() {
    return Services().GameStateService().GameState();
}

IGame& PlayingGame::Game() {
    if (const auto game = Services().GameService().Game()) return *game;
    throw std::runtime_error("No level is running");
}

std::shared_ptr<Board> PlayingGame::TextLevel(std::string_view text, int position) {
    const ContentTables tables(Testing::SourceFolder() / "content");
    const auto board = std::make_shared<Board>(ParseLevelText(text, tables));
    board->position = position;
    return board;
}

IGame& PlayingGame::StartLevel(int position) {
    return StartLevel(Services().BoardService().GetBoard(position));
}

IGame& PlayingGame::StartLevel(std::shared_ptr<Board> board) {
    Play().StartNormalGame(std::move(board), 0);
    return WaitForIntro();
}

IGame& PlayingGame::WaitForIntro() {
    WaitUntil([this] { return Play().Manager() != nullptr && Play().Manager()->Input() != nullptr; },
              "the intro's end");
    return Game();
}

bool PlayingGame::TakesTaps() {
    const IPlayManager* const manager = Play().Manager();
    return manager != nullptr && manager->Input() != nullptr && manager->Input()->Interactivity().Enabled();
}

Vec2 PlayingGame::ScreenPointOfCell(Point cell) {
    return GetRuntime().GetCamera().WorldToScreen(Game().View().PositionProvider().GetPosition(cell));
}

void PlayingGame::TapCell(Point cell) {
    WaitUntil([&] { return TakesTaps() && !GetRuntime().GetInput().HitTest(ScreenPointOfCell(cell)); },
              fmt::format("cell {},{} to take a tap", cell.x, cell.y));
    TapAt(ScreenPointOfCell(cell));
}

void PlayingGame::WaitForRest() {
    WaitUntil([this] { return !Services().GameService().InGame() || Game().Session().IsAtRest(); },
              "the board to rest");
}

void PlayingGame::Move(Point arrow) {
    TapCell(arrow);
    if (Game().Session().IsAtRest()) {
        throw std::runtime_error(fmt::format("The tap on cell {},{} sent no car", arrow.x, arrow.y));
    }
    WaitForRest();
}

StoredSolution PlayingGame::StartWithSolution(int position, std::size_t index) {
    const StoredSolution solution = StoredSolution::Of(position, index);
    Play().UseSeedsForNextGame(solution.seeds);
    StartLevel(position);
    return solution;
}

StoredSolution PlayingGame::PlaySolution(int position, std::size_t index) {
    const StoredSolution solution = StartWithSolution(position, index);
    for (const Point arrow : solution.taps) Move(arrow);
    return solution;
}

GameResult PlayingGame::WaitForResult() {
    WaitUntil([this] { return Play().LastGameInfo().has_value(); }, "the level to settle");
    return Play().LastGameInfo()->result;
}

}  // namespace Vantor
