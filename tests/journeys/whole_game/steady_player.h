#pragma once

#include "tests/journeys/support/playing_game.h"
#include "tests/journeys/support/watched_game.h"

namespace Vantor {

/// Wins level after level by taps alone: says yes to every popup, does what a tutorial asks, and knows each level's
/// stored solution. The seeds that go with it are all that it tells the game.
class SteadyPlayer {
public:
    /// The game must have only just been launched.
    explicit SteadyPlayer(WatchedGame& game);

    /// Until that level is won, and the map or the next level waits for the player. Throws when a level is lost or
    /// does not go as its solution says, and when nothing leads on.
    void PlayThrough(int level);

    /// The levels on which a tutorial ran.
    const std::vector<int>& Lessons() const { return lessons_; }

private:
    void Attach(ICarServices& services);
    void Act();
    bool TapNextArrow();
    void TapOnward();
    void TapNextLevel();
    bool TapWhereTheHandPoints();
    bool IsPast(int level);

    WatchedGame& game_;
    StoredSolution solution_;
    std::size_t tapsDone_ = 0;
    std::vector<int> lessons_;
    std::string mishap_;
    int idleTurns_ = 0;
    Lifetime lifetime_;
};

}  // namespace Vantor
