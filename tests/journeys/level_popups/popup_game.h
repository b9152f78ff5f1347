/*
 * Starts a game with a saved player on the map and gives the tests short calls that bring up the
 * start, won and lost popups. Win and End both put a board into play first and then bring it to
 * its end, so the popups show the result of a real game. The calls wait or step until there is
 * something to look at, and leave closing the popup to the test.
 */
#pragma once

#include <fmt/format.h>

#include "app/common/contracts/i_car_services.h"
#include "app/common/contracts/popup_click_action.h"
#include "app/game/contracts/i_level_popups.h"
#include "app/game/contracts/level_start.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_life_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "app/ui/popups_manager.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"

namespace Vantor {

/// A player on the map, and short ways to each of the level's popups.
class PopupGame : public PlayingGame {
public:
    // A board that the single move at {0, 0} wins, which Win relies on. Lose takes the same board
    // but gives it up unmoved.
    static constexpr char kOneMove[] = R"(moves: 1
        cars: R9
        >  .  .  R  R  bin
        >  .  .  .  .  .)";

    explicit PopupGame(int level, PixelSize screen = {540, 960}) : PopupGame(level, {}, screen) {}
    /// `prepare` runs before the first frame, as to add doubles.
    PopupGame(int level, const Prepare& prepare, PixelSize screen = {540, 960})
        : PlayingGame(SavedPlayer(level, {}), prepare, screen), level_(level) {
        // Waits for popups to be gone as well as for the map, so a test's first popup has none
        // beneath it.
        WaitUntil([this] { return OnMap() && NoPopup(); }, "the map");
        Run(1);
    }

    ILevelPopups& Popups() { return Views().Popups().Level(); }
    int Lifes() { return Services().LifeService().Lifes(); }
    int Coins() { return Services().Coins().Coins(); }
    bool OnMap() { return Views().Screens().MenuScreen().IsShown(); }
    bool NoPopup() { return Views().Popups().Manager().Active() == nullptr; }
    void Back() { Press(Key::Escape); }
    // Changes the running game's content in place, so it lasts until set again. End reads it when
    // asking for the popup, so call this before End.
    void SetLosingFlow(bool on) { ApplicationServices().SettingsService().Content().losingFlow->enable = on; }

    void OpenStart(int position, Callback onClose = {}) {
        Popups().ShowLevelStart(ApplicationServices().BoardService().GetBoard(position), GameType::RegularGame, {},
                                std::move(onClose));
        WaitFor("PreLevelPopup");
    }

    /// Wins a level of one move, with all three stars.
    void Win(int position, bool isHard = false) {
        const auto board = TextLevel(kOneMove, position);
        board->isHard = isHard;
        // The three thresholds are 1, 2 and 3 points, so a score of 3 is enough for all the stars.
        // They are set before the level starts.
        board->starPointsX = 1;
        board->starPointsY = 2;
        board->starPointsZ = 3;
        StartLevel(board);
        Move({0, 0});
        WaitFor("LevelWonPopup");
    }

    /// Gives the level up as soon as it has begun.
    void End(std::shared_ptr<Board> board, GameExitType exit) {
        StartLevel(std::move(board));
        // The forfeit ends the game, and the popup is then asked for with the caller's exit type,
        // so one way of ending serves both a loss and a quit. Which popup follows depends on the
        // exit and the losing flow, so this steps two frames and leaves waiting for a named popup
        // to the caller.
        Play().Manager()->GameForfeit();
        Popups().ShowOnLevelEnd(Game(), exit, ApplicationServices().SettingsService().Content().losingFlow.get());
        Step(2);
    }
    void Lose() { End(TextLevel(kOneMove, level_), GameExitType::Lose); }

    void WaitForMap() {
        WaitUntil([this] { return OnMap(); }, "the map");
    }

    /// Until a game other than the present one takes taps.
    void WaitForAnotherGame(const std::string& gameId) {
        // Read the present game's id before the action that replaces it. Taps are asked about
        // first, so the id is compared once the board is ready to play.
        WaitUntil([&] { return TakesTaps() && Game().GameId() != gameId; }, "another game");
    }

    void Screenshot(std::string_view name) {
        // The name "960_start" gives popup_960_start.png.
        SaveScreenshot(Testing::BuildFolder() / "screenshots" / fmt::format("popup_{}.png", name));
    }

private:
    int level_;
};

}  // namespace Vantor
