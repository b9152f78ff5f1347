#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/common/contracts/i_car_services.h"
#include "app/state/model/game_state.h"
#include "tests/journeys/support/running_game.h"

namespace Vantor {

class IGame;

constexpr int kLastLevel = 120;
constexpr BoostType kBoosters[] = {BoostType::JOKER, BoostType::CLOWN, BoostType::POLICE, BoostType::TOWTRUCK};

/// The most of each that the player may have. Play never gives more than these; the console may.
struct StockLimits {
    int coins = 1'000'000;  ///< far more than all the levels and chests give
    int boosters = 10'000;
    int livesOverMax = 1;  ///< a win gives its life back, also when that has been refilled meanwhile
};

/// One launch of the game, as someone sees it who knows none of its screens: things to tap, and things that look wrong.
/// No question runs a frame, and each may be asked at any time, also during loading and a restart.
class WatchedGame : public RunningGame {
public:
    explicit WatchedGame(const HeadlessOptions& options, const LaunchSettings& launch = {});
    ~WatchedGame();

    /// The services, once the splash has gone.
    ICarServices* Loaded();
    IGame* Level();
    /// The highest one that the player may start.
    int NextLevel();
    bool HasPopup();
    bool IsOnMap();
    bool IsInTutorial();
    /// How many cars have been sent since the launch.
    int Moves() const { return moves_; }

    /// The buttons and switches that a tap would reach.
    std::vector<Node> Controls();
    /// In screen pixels: the things on the map that are in view and answer to a tap.
    std::vector<Vec2> MapObjects();
    /// In screen pixels, in view or not.
    Vec2 PointOfLevel(int position);
    Vec2 PointOfCell(Point cell);
    /// The arrows on which a tap would send a car now.
    std::vector<Point> OpenArrows();
    Vec2 ScreenSize() { return GetRuntime().GetCamera().ScreenSize(); }

    /// Throws for a missing text or sprite (also one that was asked for earlier, and logged), and for coins, lives or
    /// boosters below 0 or above the limits.
    void Inspect(const StockLimits& limits = {});

private:
    template <class T>
    std::vector<Node> NodesWith();
    void InspectTexts();
    void InspectStock(const StockLimits& limits);

    int moves_ = 0;
    std::string missing_;  ///< the first warning of a missing text or sprite
    Log::Sinks driverSinks_;
    Lifetime lifetime_;
};

/// The coins, scores and boosters, as one line.
std::string Belongings(const GameState& state);

/// A setting for runs by hand, from the environment.
std::optional<int> NumberFromEnvironment(const char* name);

}  // namespace Vantor
