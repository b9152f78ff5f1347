#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "app/common/contracts/i_car_services.h"
#include "app/common/model/reward_type.h"
#include "app/ui/contracts/i_popup.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/journeys/support/watched_game.h"
#include "tests/journeys/whole_game/own_moves.h"

namespace Vantor {

/// On the sign-in page: a new account of that name, with a password made from it.
void CreateAccount(RunningGame& game, const std::string& name);

/// Wins level after level by taps alone: says yes to every popup, does what a tutorial asks, and knows each level's
/// stored solution. The seeds that go with it are all that it tells the game. Where the win streak's rewards changed
/// the board, it plays the stored taps if they still win, and else taps that it found on copies of the board. On a
/// board event's screen it plays the boards that the event offers, up to a few, and then goes back to the map.
class SteadyPlayer {
public:
    struct Habits {
        /// Signs in with a new account of this name where the game offers it; without one it declines.
        std::string name;
        /// Board events whose screens it leaves at once.
        std::set<GameType> eventsLeftAlone;
        /// Popups that it closes instead of answering, by their names.
        std::set<std::string> popupsDeclined;
    };

    /// The game must have only just been launched.
    explicit SteadyPlayer(WatchedGame& game, Habits habits = {});

    /// Until that level is won, and the map or the next level waits for the player. Throws when a level is lost or
    /// does not go as its solution says, and when nothing leads on.
    void PlayThrough(int level);
    /// Plays as `PlayThrough` does until that level is won, and leaves its won popup open for whoever looks on. What
    /// went amiss in levels played meanwhile by others is forgotten.
    void WinLevel(int level);

    /// Answers the popups that come, until the map has been calm for a moment.
    void SettleOnTheMap();

    /// The map's levels on which a tutorial ran.
    const std::vector<int>& Lessons() const { return lessons_; }
    /// The names of the screens and popups that have been on show.
    const std::set<std::string>& Sights() const { return sights_; }
    /// How many levels of each kind were won.
    const std::map<GameType, int>& Wins() const { return wins_; }
    /// The longest that the win streak grew.
    int LongestStreak() const { return longestStreak_; }
    /// The win streak's rewards that landed on the boards, counted by kind.
    const std::map<RewardType, int>& StreakRewards() const { return streakRewards_; }
    /// The map's levels that it won with taps of its own.
    const std::vector<int>& LevelsWonByOwnMoves() const { return ownMoves_; }
    /// What its taps were to score on that map level.
    int PlannedScore(int level) const { return plannedScores_.at(level); }

private:
    void Attach(ICarServices& services);
    void PlayUntil(int level, const std::function<bool()>& done);
    bool Declines();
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
    /// Once the level's intro is over, when the streak's rewards have landed.
    const Plan& PlanOf(const IGame& level);

    WatchedGame& game_;
    Habits habits_;
    StoredSolution solution_;
    GameType playing_ = GameType::None;
    int position_ = 0;
    std::optional<Plan> plan_;
    std::size_t tapsDone_ = 0;
    std::vector<int> lessons_;
    std::set<std::string> sights_;
    std::map<GameType, int> wins_;
    int longestStreak_ = 0;
    std::map<RewardType, int> streakRewards_;
    std::vector<int> ownMoves_;
    std::map<int, int> plannedScores_;
    Levels::LevelLibrary library_;
    std::map<int, StoredSolution> solutions_;
    const IPopup* triedIn_ = nullptr;
    std::set<std::string> tried_;  ///< the buttons of that popup that were tapped
    std::string mishap_;
    int idleTurns_ = 0;
    bool stopsAtTheWin_ = false;
    Lifetime lifetime_;
};

}  // namespace Vantor
