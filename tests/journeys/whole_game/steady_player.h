#pragma once

#include <map>
#include <set>

#include "app/contracts/ui/i_popup.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/journeys/support/watched_game.h"

namespace Vantor {

/// Wins level after level by taps alone: says yes to every popup, does what a tutorial asks, and knows each level's
/// stored solution. The seeds that go with it are all that it tells the game. On a board event's screen it plays the
/// boards that the event offers, up to a few, and then goes back to the map.
class SteadyPlayer {
public:
    /// The game must have only just been launched.
    explicit SteadyPlayer(WatchedGame& game);

    /// Until that level is won, and the map or the next level waits for the player. Throws when a level is lost or
    /// does not go as its solution says, and when nothing leads on.
    void PlayThrough(int level);

    /// Answers the popups that come, until the map has been calm for a moment.
    void SettleOnTheMap();

    /// The map's levels on which a tutorial ran.
    const std::vector<int>& Lessons() const { return lessons_; }
    /// The names of the screens and popups that have been on show.
    const std::set<std::string>& Sights() const { return sights_; }
    /// How many levels of each kind were won.
    const std::map<GameType, int>& Wins() const { return wins_; }
    /// The win streak as it stood at the end of a level; each level begins a new one.
    int LongestStreak() const { return longestStreak_; }

private:
    void Attach(ICarServices& services);
    void Act();
    void LookAround();
    bool TapNextArrow();
    /// Without `play`, it declines: it closes the popup, and starts no level.
    void TapOnward(bool play);
    void TapNextLevel();
    bool TapWhereTheHandPoints();
    bool PlaysOn();
    bool TapEventIcon();
    void PlayEventBoard();
    void TapChoosingSeeds(Vec2 point);
    bool IsPast(int level);
    const StoredSolution& SolutionOf(int board);

    WatchedGame& game_;
    StoredSolution solution_;
    GameType playing_ = GameType::None;
    std::size_t tapsDone_ = 0;
    std::vector<int> lessons_;
    std::set<std::string> sights_;
    std::map<GameType, int> wins_;
    int longestStreak_ = 0;
    std::map<int, StoredSolution> solutions_;
    const IPopup* triedIn_ = nullptr;
    std::set<std::string> tried_;  ///< the buttons of that popup that were tapped
    std::string mishap_;
    int idleTurns_ = 0;
    Lifetime lifetime_;
};

}  // namespace Vantor
