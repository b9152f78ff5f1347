#pragma once

#include <deque>
#include <random>

#include "app/common/contracts/i_car_services.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/journeys/support/watched_game.h"

namespace Vantor {

/// Does to the game whatever a finger, a phone and a network can. The seed decides everything: the save that it starts
/// from, the screen, whether there is a server, and each input. What goes wrong is thrown.
class Monkey {
public:
    explicit Monkey(int seed);

    /// One input, and a short wait.
    void Act();
    /// Calms down and looks for a way to send one more car, which there must be from any screen. From that level the
    /// back key must then lead out.
    void FindWayToPlay();

    int Inputs() const { return inputs_; }
    /// The start and the latest inputs, for a failure's message.
    std::string Story() const;

private:
    int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    bool OneIn(int chances) { return Below(static_cast<std::size_t>(chances)) == 0; }
    const auto& AnyOf(const auto& items) { return items[static_cast<std::size_t>(Below(std::size(items)))]; }
    Vec2 AnyPoint();

    void Launch();
    void Note(std::string input);
    void Tap(std::string_view what, Vec2 point);
    void Wait(int frames);
    void ExpectWayBack();

    // Each is false when there is nothing to do it to.
    bool TapControl();
    bool TapTwoControls();
    bool TapArrow();
    bool DrumOnArrows();
    bool PlayOn();
    bool TapMapObject();
    bool GoShopping();
    bool GoToNextLevel();
    bool TapAnywhere();
    bool Drag();
    bool TurnWheel();
    bool HoldWhileInterrupted();
    bool PressBack();
    bool Idle();
    bool LoseFocus();
    bool JumpClock();
    bool ChangeNetwork();
    bool Resize();
    bool StayAwayUntilRestart();
    bool CloseWindow();
    bool Relaunch();

    void LearnSolutions(ICarServices& services);

    std::mt19937 random_;
    int level_;
    SavedPlayer save_;
    TemporaryFolder serverFolder_;
    std::optional<Server::Backend> server_;
    std::optional<WatchedGame> game_;
    std::deque<Point> winningTaps_;
    std::deque<std::string> latest_;
    PixelSize screen_{};
    int inputs_ = 0;
    std::int64_t latestTime_ = 0;
    bool traced_ = NumberFromEnvironment("CARPOOL_MONKEY_TRACE").value_or(0) != 0;
    Lifetime lifetime_;
};

}  // namespace Vantor
