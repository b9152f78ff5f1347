#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/game/contracts/i_game.h"
#include "app/play/contracts/i_play_service.h"
#include "app/state/model/game_state.h"
#include "tests/journeys/support/running_game.h"

namespace Vantor {

/// A data folder that holds the save of a player who has reached a level, with one point on each before it.
class SavedPlayer {
public:
    using Edit = std::function<void(GameState&)>;

    /// `utcMilliseconds` is the device's calendar when the player last played, and again at each launch on this
    /// folder; by default the clock's own.
    SavedPlayer(int level, const Edit& edit, std::optional<std::int64_t> utcMilliseconds = {});

    /// To launch the game on that folder.
    HeadlessOptions Options(PixelSize size = HeadlessOptions().size,
                            std::uint32_t seed = HeadlessOptions().seed) const {
        return {.size = size, .dataFolder = folder_->Path(), .seed = seed, .utcMilliseconds = utcMilliseconds_};
    }

private:
    /// Shared by the copies, which stand for the same device after the game was closed.
    std::shared_ptr<TemporaryFolder> folder_ = std::make_shared<TemporaryFolder>();
    std::optional<std::int64_t> utcMilliseconds_;
};

/// One way to win a shipped level. On a tutorial's level it begins with the taps that the hand asks for.
struct StoredSolution {
    GameSeedsModel seeds;
    std::vector<Point> taps;
    int score = 0;  ///< after the rush hour

    static StoredSolution Of(int position, std::size_t index = 0);
    /// There is one for each of the level's seeds.
    static std::size_t CountOf(int position);
};

/// The whole game, launched from the save of a player who has given consent, and loaded as far as the map.
class PlayingGame : public SavedPlayer, public RunningGame {
public:
    using Prepare = std::function<void(PlayingGame&)>;

    /// With a server address in `launch`, it asks that server over the network. Games on one server need seeds of
    /// their own, since a device's token comes from its randomness.
    explicit PlayingGame(int level, const Edit& edit = {}, PixelSize screen = HeadlessOptions().size,
                         const LaunchSettings& launch = {}, std::uint32_t seed = HeadlessOptions().seed);
    /// The game opened again on a device where it was closed. `prepare` runs before the first frame, as to move the
    /// device's clock.
    PlayingGame(const SavedPlayer& device, const Prepare& prepare, PixelSize screen = HeadlessOptions().size,
                const LaunchSettings& launch = {}, std::uint32_t seed = HeadlessOptions().seed);

    IPlayService& Play();
    GameState& State();
    /// The running game; throws outside a level.
    IGame& Game();

    /// A level that is written as text (gameplay/setup/notation), placed at a position of the map.
    std::shared_ptr<Board> TextLevel(std::string_view text, int position);

    /// The progress event's and the win streak's own popups, in place of ones that open nothing, which a journey has
    /// unless it asks.
    void MeetEventPopups();
    /// Puts them aside again, as every launch does: after an in-app restart, before loading.
    void SetEventPopupsAside();
    /// For `prepare`: this launch meets the events' own popups from its first screen on, as a player does.
    void MeetEventPopupsFromTheStart() { eventPopupsAside_ = false; }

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
    /// Both of the above, after `FollowTutorial`.
    void Move(Point arrow);

    /// Closes a tutorial's texts and taps the boosters that it asks for, until it is the board's turn. Gives the arrow
    /// that the hand then points at, if it does. `look` is called before each tap.
    std::optional<Point> FollowTutorial(const std::function<void()>& look = {});
    bool InTutorial();

    /// Starts the level with a solution's seeds, and gives the solution.
    StoredSolution StartWithSolution(int position, std::size_t index = 0);
    /// Starts the level and plays the solution, up to the end of the winning move.
    StoredSolution PlaySolution(int position, std::size_t index = 0);
    /// Taps the level's button on the map, then as `WinFromItsStartPopup`.
    StoredSolution WinFromTheMap(int position, std::size_t index = 0);
    /// Taps the play button of the level's start popup, which is open or opening, and plays the solution up to the end
    /// of the winning move.
    StoredSolution WinFromItsStartPopup(int position, std::size_t index = 0);
    /// Taps the level's button on the map, when the map takes taps.
    void TapLevelOnTheMap(int position);
    /// The play button of the start popup, or of another popup that starts the level.
    void TapPlay(std::string_view popup = "PreLevelPopup");
    /// Gives up the level that has just begun, once it takes taps, by the back key and the popup that asks.
    void LeaveLevel();
    /// Leaves a map level and taps the retry popup's play button, as often as `times`. Each retry starts the level
    /// afresh while the lives last.
    void LeaveAndRetry(int times);
    /// Until the level has settled, which a win does after its outro.
    GameResult WaitForResult();

private:
    void Start(const LaunchSettings& launch, const Prepare& prepare);
    Node ButtonThatTutorialAsksFor();
    /// Taps the first of them that is shown, once one is.
    void TapWhicheverShows(const std::vector<std::string>& paths, std::string_view what);

    std::string leftGameId_;
    bool eventPopupsAside_ = true;
    class EventPopups;
    EventPopups* eventPopups_ = nullptr;  // this launch's
};

/// The languages that the game is translated into, as a device names them.
inline constexpr const char* kEveryLanguage[] = {"en", "de", "fr", "es", "it", "pt", "pl", "ru", "ja", "ko"};

/// For `prepare`: the device speaks `language`, which must outlive the launch.
PlayingGame::Prepare Speaking(const char* language);

}  // namespace Vantor
