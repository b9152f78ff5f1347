#pragma once

#include <functional>
#include <string_view>

#include "app/contracts/game/i_game.h"
#include "app/contracts/play/i_play_service.h"
#include "app/model/state/game_state.h"
#include "tests/journeys/support/running_game.h"

namespace Vantor {

/// A data folder that holds the save of a player who has reached a level, with one point on each before it.
class SavedPlayer {
public:
    using Edit = std::function<void(GameState&)>;

    SavedPlayer(int level, const Edit& edit);

    /// To launch the game on that folder.
    HeadlessOptions Options(PixelSize size = HeadlessOptions().size) const {
        return {.size = size, .dataFolder = folder_.Path()};
    }

private:
    TemporaryFolder folder_;
};

/// One way to win a shipped level. A tutorial's level may need its script beside the taps.
struct StoredSolution {
    GameSeedsModel seeds;
    std::vector<Point> taps;
    int score = 0;  ///< after the rush hour

    static StoredSolution Of(int position, std::size_t index = 0);
};

/// The whole game, launched from the save of a player who has given consent, and loaded as far as the map.
class PlayingGame : public SavedPlayer, public RunningGame {
public:
    explicit PlayingGame(int level, const Edit& edit = {}, PixelSize screen = HeadlessOptions().size);

    IPlayService& Play() { return Services().PlayService(); }
    GameState& State();
    /// The running game; throws outside a level.
    IGame& Game();

    /// A level that is written as text (gameplay/setup/notation), placed at a position of the map.
    std::shared_ptr<Board> TextLevel(std::string_view text, int position);

    /// These start the level past its start popup, and wait until its intro is over.
    IGame& StartLevel(int position);
    IGame& StartLevel(std::shared_ptr<Board> board);
    /// Until the intro of the level that has just been started is over.
    IGame& WaitForIntro();

    bool TakesTaps();
    /// The middle of a cell, in screen pixels.
    Vec2 ScreenPointOfCell(Point cell);
    /// Waits until the board takes taps, and taps the cell with a finger. The move has then only begun.
    void TapCell(Point cell);
    /// Until the move is over, or the game is gone.
    void WaitForRest();
    /// Both of the above.
    void Move(Point arrow);

    /// Starts the level with a solution's seeds, and gives the solution.
    StoredSolution StartWithSolution(int position, std::size_t index = 0);
    /// Starts the level and plays the solution, up to the end of the winning move.
    StoredSolution PlaySolution(int position, std::size_t index = 0);
    /// Until the level has settled, which a win does after its outro.
    GameResult WaitForResult();
};

}  // namespace Vantor
