#pragma once

#include <functional>

#include "gameplay/setup/content_tables.h"
#include "gameplay/setup/game_session.h"

namespace Jastrel::Gameplay {

enum class GameResult { Playing, Won, Lost, OutOfMoves };

/// Reads "board,car", as a level's header lists it. Such a seed is `Easy` only if the header's easy list has it.
/// Throws `LevelError` for a text that is no seed.
GameSeedsModel ParseSeeds(const Board& level, std::string_view text, int garageSeed = 0);

/// The settings of a player who has just reached the level. A level without a place on the map has the garage.
GameSettings CreateHeadlessSettings(const Board& level, const ContentTables& tables, GameSeedsModel seeds);

/// Whether the level starts: its game built as a level start builds it, with nothing shown, once for each seed that
/// its header lists (the first seed of all when it lists none), open for a first tap. Throws `LevelError` with the
/// reason, also for a game that is over before its first tap.
void CheckLevelStarts(const Board& level, const IGameplayContentSettings& tables);

/// Plays a game without a screen, as fast as it can be computed. Everything throws `LevelError`.
class HeadlessPlayer {
public:
    /// Ten minutes, where the longest honest move takes some seconds.
    static constexpr int kMaxFramesPerMove = 600 * RuleClock::kFramesPerSecond;

    /// What happens to the board between its first car and its first tap, as the rewards that land during an intro.
    using Intro = std::function<void(GameSession&)>;

    HeadlessPlayer(Board level, GameSettings settings, SessionOptions options = {.keepLog = false},
                   const Intro& intro = {});

    /// Plays a whole move. False, and nothing done, when the cell is no free arrow or the game is over.
    bool Tap(Point cell);
    /// Lets time pass until the board is at rest; throws if it never is.
    void Settle();
    /// Scores the moves left after a win, as the game does before it counts the stars.
    void PlayRushHour();

    GameResult Result() const;
    /// Column by column.
    std::vector<Point> FreeArrows() const;
    int MovesLeft() const;
    int Score() const;

    GameSession& Session() { return session_; }
    BoardControllerBase& Controller() { return session_.Controller(); }
    const BoardControllerBase& Controller() const { return session_.Controller(); }

private:
    [[noreturn]] void FailToRest(std::string_view why) const;

    GamePresentation nothingShown_;
    GameSession session_;
    Point lastTap_;
};

}  // namespace Jastrel::Gameplay
