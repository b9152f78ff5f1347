/*
 * Prepares a saved player in a short earlier run, starts the whole game for that player, and plays
 * it through taps and waits. The save is written first; then the popup double, the caller's
 * preparation and the consents are put in place, and loading runs to the first screen. From there
 * a level starts either directly or through the map and its popups, and a stored solution can be
 * replayed on the seeds it was found with. Waits compare live state on each check, as popups,
 * levels and input come and go between frames. `eventPopups_` and `leftGameId_` carry over from
 * one call to the next.
 */
#include "tests/journeys/support/playing_game.h"

#include <fmt/format.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/input_service.h"
#include "app/foundation/time_utils.h"
#include "app/framework/z_ads.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_framework.h"
#include "app/game/contracts/i_board_view.h"
#include "app/game/contracts/i_game_screens.h"
#include "app/game/contracts/i_game_service.h"
#include "app/liveops/views/live_ops_popups.h"
#include "app/map/views/map_screen.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/tutorial/contracts/i_tutorial_service.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/hand_drawer.h"
#include "app/ui/popups_manager.h"
#include "engine/ui/button.h"
#include "gameplay/setup/headless_player.h"
#include "gameplay/setup/notation/level_text.h"
#include "shared/date_time.h"
#include "shared/storage/files.h"
#include "shared/storage/json_reader.h"
#include "tests/app/support/absent/empty_live_ops_popups.h"
#include "tests/app/support/test_services.h"
#include "tests/app/support/test_state.h"
#include "tests/journeys/support/loading.h"
#include "tests/support/folders.h"
#include "tools/levels/level_record.h"

namespace Vantor {
namespace {

// A map level's position, or an event board's id.
Levels::LevelRecord ReadLevel(int number) {
    // Below this the file lies in the levels folder itself, padded to three digits: 7 gives
    // content/levels/007.json, while 2001 gives content/levels/events/2001.json.
    constexpr int kFirstEventId = 2000;
    const std::string name =
        fmt::format("content/levels/{}{:03}.json", number < kFirstEventId ? "" : "events/", number);
    return Levels::LevelRecord::Parse(ReadFile(Testing::SourceFolder() / name), name);
}

// As for a player who has been offered every promotion today: none shows itself, so that the journeys of other
// features meet no offer on the way. A journey of the offers clears the records.
void SeenTodaysOffers(GameState& state, std::int64_t now) {
    const JsonDocument offers =
        JsonDocument::Parse(ReadFile(Testing::SourceFolder() / "content/tables/PromoOffer.json"));
    for (const auto& offer : offers.Root().Items()) {
        // The division drops the part of the day, so the record holds for the day of `now` and for
        // no later one.
        state.promos.values.push_back(
            {.id = offer["Id"].AsInt(), .lastDayNumber = now / kMillisecondsPerDay, .lastDayCount = 1'000});
    }
    state.stats.lastShownRemoveAdsOffer = now;
}

}  // namespace

// `level` is the one that the player is to play next, and must be at least 1. The state is filled,
// edited and saved within a process of its own, which ends with this constructor, so that the game
// under test finds it as left by an earlier run.
SavedPlayer::SavedPlayer(int level, const Edit& edit, std::optional<std::int64_t> utcMilliseconds)
    : utcMilliseconds_(utcMilliseconds) {
    TestProcess earlierRun(Options());
    TestServices services(earlierRun.process);
    AddStateWithNewPlayer(services);
    GameState& state = services.GameStateService().GameState();
    // One score for each level already won: level 5 gives four, level 1 none. The subtraction must
    // not go below zero, as the cast would turn that into a huge size.
    state.playerProgress.scores.assign(static_cast<std::size_t>(level - 1), 1);
    state.playerProgress.UnlockNextLevel();
    state.shownPopups.newBoostNotificationShown = true;  // as for anybody who began with this version
    // and who has had today's free spin, so that the wheel does not open by itself
    state.stats.dailyFreeSpinClaimTimestamp = earlierRun.driver.Platform().Clock().UtcMilliseconds();
    // and who met the win streak before, with the levels that it does not count
    state.winStreakEventProgress.hasSeenHowToPlayPopup = true;
    state.winStreakEventProgress.hasSeenPauseTutorPopup = true;
    state.winStreakEventProgress.hasSeenPauseWonAlreadyPopup = true;
    SeenTodaysOffers(state, earlierRun.process.Clock().Time());
    // After all the defaults and before the save, so a test can overrule any of them.
    if (edit) edit(state);
    services.GameStateService().Save();
    // The board events have greeted this player already; a test that meets their intro forgets its key.
    const auto now = static_cast<int>(earlierRun.driver.Platform().Clock().UtcMilliseconds() / 1000);
    // These keys lie in the preferences and not in the game state, so `edit` does not reach them;
    // they are also saved separately below.
    for (const char* key : {"happening_intro_last_show", "reward_rush_extended_intro_last_show",
                            "tropical_adventure_extended_intro_last_show"}) {
        services.PlayerPrefs().SaveInt(key, now);
    }
    services.PlayerPrefs().ForceSave();
    earlierRun.driver.Step();
}

// `index` runs from 0 to one less than CountOf(position); at() throws beyond that. The seeds are
// parsed against the board of the same record, since the taps lead to the stored score only on the
// queue that those seeds give.
StoredSolution StoredSolution::Of(int position, std::size_t index) {
    const Levels::LevelRecord record = ReadLevel(position);
    const Levels::Solution& solution = record.solutions.at(index);
    return {ParseSeeds(record.board, solution.seed, solution.garageSeed), Levels::ParseTaps(solution.taps),
            solution.score};
}

std::size_t StoredSolution::CountOf(int position) {
    return ReadLevel(position).solutions.size();
}

/// The events' popups as the game opens them, but for the progress event's and the win streak's, which answer as if
/// the player had closed them while they are aside. Every other popup, a new event's too, is the game's own.
class PlayingGame::EventPopups final : public LiveOpsPopups {
public:
    // `aside` is read anew on each call, so a change of it in mid-game counts from the next popup
    // on and leaves one that is already open as it is.
    EventPopups(ICarViews& views, bool aside) : LiveOpsPopups(views), aside(aside), absent_(views) {}

    PopupPtr ShowProgressEvent() override {
        return aside ? absent_.ShowProgressEvent() : LiveOpsPopups::ShowProgressEvent();
    }
    PopupPtr ShowWinStreakEventPopup(Callback onHidden, WinStreakPopupClickAction clickAction) override {
        // Just one branch of the conditional runs, so the callbacks are moved from once, whichever
        // side answers.
        return aside ? absent_.ShowWinStreakEventPopup(std::move(onHidden), std::move(clickAction))
                     : LiveOpsPopups::ShowWinStreakEventPopup(std::move(onHidden), std::move(clickAction));
    }
    PopupPtr ShowWinStreakEventHowToPlayPopup(Callback onHidden) override {
        return aside ? absent_.ShowWinStreakEventHowToPlayPopup(std::move(onHidden))
                     : LiveOpsPopups::ShowWinStreakEventHowToPlayPopup(std::move(onHidden));
    }
    PopupPtr ShowWinStreakRewardsPopup(Callback onHidden, IGameHud& gameHud, IGame& game) override {
        return aside ? absent_.ShowWinStreakRewardsPopup(std::move(onHidden), gameHud, game)
                     : LiveOpsPopups::ShowWinStreakRewardsPopup(std::move(onHidden), gameHud, game);
    }
    PopupPtr ShowWinStreakPause(Callback onHidden, bool isTutor) override {
        return aside ? absent_.ShowWinStreakPause(std::move(onHidden), isTutor)
                     : LiveOpsPopups::ShowWinStreakPause(std::move(onHidden), isTutor);
    }

    bool aside;

private:
    EmptyLiveOpsPopups absent_;
};

PlayingGame::PlayingGame(int level, const Edit& edit, PixelSize screen, const LaunchSettings& launch,
                         std::uint32_t seed)
    : SavedPlayer(level, edit), RunningGame(Options(screen, seed), launch) {
    Start(launch, {});
}

// Starts from a player prepared beforehand, where the other constructor makes one itself.
// `prepare` gets the game before it loads, which is the time to change its platform or add
// doubles.
PlayingGame::PlayingGame(const SavedPlayer& device, const Prepare& prepare, PixelSize screen,
                         const LaunchSettings& launch, std::uint32_t seed)
    : SavedPlayer(device), RunningGame(Options(screen, seed), launch) {
    Start(launch, prepare);
}

// The order matters: what is set here must be in place before Load() at the end, which runs the
// game up to its first screen.
void PlayingGame::Start(const LaunchSettings& launch, const Prepare& prepare) {
    if (!launch.serverAddress.empty()) Platform().Http().UseNetwork();
    // The counter lives in the lambda and grows each time the views are made. The first set of
    // popups follows `eventPopupsAside_`; each later one starts with `aside` false, whatever that
    // member says.
    ViewDoubles().Add<ILiveOpsPopups>([this, launches = 0](ICarViews& views, ILiveOpsPopups&) mutable {
        // A restart meets them until it puts them aside again.
        auto popups = std::make_unique<EventPopups>(views, ++launches == 1 && eventPopupsAside_);
        // A plain pointer to what the returned object owns: it is replaced when the views are made
        // again, and must not be used after they are gone.
        eventPopups_ = popups.get();
        return popups;
    });
    if (prepare) prepare(*this);
    const ZFramework& framework = App().Process().Framework();
    framework.Analytics().SetGDPRConsent(true);
    framework.Ads().CollectSensitiveData(true);
    Services().TutorialService().SetDisableForceLaunchFirstLevel(true);
    Load(*this);
}

// The win streak and the progress event run in the built-in content, and their popups would stand in the way of what
// most journeys are about (the streak also throws boosters onto the boards): a journey meets them only when it asks
// (`MeetEventPopups`). They are put aside before the first screen greets.
void PlayingGame::SetEventPopupsAside() {
    // The popups are made along with the views, so before this wait `eventPopups_` may not point
    // at those of the present run.
    WaitUntil([this] { return Services().Find<ICarViews>() != nullptr; }, "the views");
    eventPopups_->aside = true;
}

void PlayingGame::MeetEventPopups() {
    Services();
    eventPopups_->aside = false;
}

IPlayService& PlayingGame::Play() {
    return Services().PlayService();
}

GameState& PlayingGame::State() {
    return ApplicationServices().GameStateService().GameState();
}

// Throws where no level runs, so a caller that may come after a level's end has to ask InGame()
// first, as WaitForRest() does.
IGame& PlayingGame::Game() {
    if (const auto game = ApplicationServices().GameService().Game()) return *game;
    throw std::runtime_error("No level is running");
}

// Builds a board from a level written as text in a test. The position is set afterwards, so the
// board passes for that level when handed to StartLevel().
std::shared_ptr<Board> PlayingGame::TextLevel(std::string_view text, int position) {
    const ContentTables tables(Testing::SourceFolder() / "content");
    const auto board = std::make_shared<Board>(ParseLevelText(text, tables));
    board->position = position;
    return board;
}

IGame& PlayingGame::StartLevel(int position) {
    return StartLevel(ApplicationServices().BoardService().GetBoard(position));
}

IGame& PlayingGame::StartLevel(std::shared_ptr<Board> board) {
    Play().StartNormalGame(std::move(board), 0);
    return WaitForIntro();
}

// Ends as soon as the level has an input object. That input may still be switched off, which is
// why TapCell() waits for TakesTaps() as well.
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

// Waits until nothing that HitTest() finds lies over the cell, as the tap would go there instead.
// The point is worked out again on each check and for the tap itself, so a board or camera that
// moves meanwhile does no harm.
void PlayingGame::TapCell(Point cell) {
    WaitUntil([&] { return TakesTaps() && !GetRuntime().GetInput().HitTest(ScreenPointOfCell(cell)); },
              fmt::format("cell {},{} to take a tap", cell.x, cell.y));
    TapAt(ScreenPointOfCell(cell));
}

void PlayingGame::WaitForRest() {
    // A level that has ended counts as rest. InGame() must come first, because Game() throws once
    // there is no level.
    WaitUntil([this] { return !ApplicationServices().GameService().InGame() || Game().Session().IsAtRest(); },
              "the board to rest");
}

bool PlayingGame::InTutorial() {
    return Views().CarView().Mode() == SettingsMode::TUTORIAL;
}

// Gathers the buttons of the active popup, then the boosters if the blend is up, and returns the
// first that can be tapped, or an empty node if there is none.
Node PlayingGame::ButtonThatTutorialAsksFor() {
    ICarViews& views = Views();
    std::vector<Node> buttons;
    if (const PopupPtr popup = views.Popups().Manager().Active()) {
        for (const auto& button : popup->Go().GetAllInChildren<Button>()) buttons.push_back(button->GetNode());
    }
    // The blend leaves only the wanted booster within reach.
    if (views.CarView().Blend().Go().ActiveSelf() && TakesTaps()) {
        for (const BoostType type : {BoostType::JOKER, BoostType::CLOWN, BoostType::POLICE, BoostType::TOWTRUCK}) {
            buttons.push_back(Services().ViewService().Hud().BoostPanel().GetButton(type)->Go());
        }
    }
    const auto found = std::find_if(buttons.begin(), buttons.end(), [this](Node button) { return CanTap(button); });
    return found == buttons.end() ? Node() : *found;
}

// Taps through the tutorial's popups and boosters until the board is to be played, and returns the
// cell that the hand points at. Empty means that no tutorial runs or that no hand shows. `look` is
// called before each tap and once more for the hand on the board, so a test can take a picture of
// each step.
std::optional<Point> PlayingGame::FollowTutorial(const std::function<void()>& look) {
    ICarViews& views = Views();
    const HandDrawer& hand = views.HandDrawer();
    const auto isBoardsTurn = [&] {
        if (!InTutorial()) return true;
        if (!Game().Session().IsAtRest() || views.CarView().Blend().Go().ActiveSelf()) return false;
        // A popup that is open while the hand shows does not hold up the board; without the hand,
        // the popup has to be dealt with first.
        return hand.Active() || !views.Popups().Manager().Active();
    };
    while (!isBoardsTurn()) {
        WaitUntil([&] { return isBoardsTurn() || ButtonThatTutorialAsksFor(); }, "the tutorial to ask for a tap");
        // The wait ends on either condition, and on the board's turn there may be no button to
        // tap.
        if (isBoardsTurn()) break;
        CallIfSet(look);
        Tap(ButtonThatTutorialAsksFor());
    }
    if (!InTutorial() || !hand.Active()) return std::nullopt;
    CallIfSet(look);
    return Game().View().PositionProvider().GetGridPosition(Vec2(hand.GO().Position()));
}

// Plays the given arrow even where the tutorial's hand points at another cell, as the returned
// cell is not looked at.
void PlayingGame::Move(Point arrow) {
    FollowTutorial();
    TapCell(arrow);
    // A car that was sent sets the session in motion within the tap. Rest straight afterwards
    // means the tap did nothing, and failing here names the cell, where going on would play the
    // remaining taps on a different board.
    if (Game().Session().IsAtRest()) {
        throw std::runtime_error(fmt::format("The tap on cell {},{} sent no car", arrow.x, arrow.y));
    }
    WaitForRest();
}

StoredSolution PlayingGame::StartWithSolution(int position, std::size_t index) {
    const StoredSolution solution = StoredSolution::Of(position, index);
    // The seeds apply to the next game started, so they have to be given before StartLevel().
    Play().UseSeedsForNextGame(solution.seeds);
    StartLevel(position);
    return solution;
}

// Returns once the board rests after the last tap, or the level has ended; WaitForResult() is
// there for the outcome.
StoredSolution PlayingGame::PlaySolution(int position, std::size_t index) {
    const StoredSolution solution = StartWithSolution(position, index);
    for (const Point arrow : solution.taps) Move(arrow);
    return solution;
}

StoredSolution PlayingGame::WinFromTheMap(int position, std::size_t index) {
    TapLevelOnTheMap(position);
    return WinFromItsStartPopup(position, index);
}

StoredSolution PlayingGame::WinFromItsStartPopup(int position, std::size_t index) {
    const StoredSolution solution = StoredSolution::Of(position, index);
    // Before TapPlay(), since that tap is what starts the game here.
    Play().UseSeedsForNextGame(solution.seeds);
    TapPlay();
    WaitForIntro();
    for (const Point arrow : solution.taps) Move(arrow);
    return solution;
}

void PlayingGame::TapLevelOnTheMap(int position) {
    // Gives the reason why the map takes no taps, or an empty string when it does. The same check
    // thus serves as the wait's condition and, after a time-out, as the words of the failure.
    const auto onMap = [this] {
        const PopupPtr popup = Views().Popups().Manager().Active();
        if (popup) return std::string("the popup ") + popup->Go().Name();
        return Services().InputService().IsActive() ? std::string() : std::string("no input");
    };
    try {
        WaitUntil([&] { return onMap().empty(); }, "the map");
    } catch (const std::runtime_error&) {
        throw std::runtime_error("The map does not take taps: " + onMap());
    }
    const Vec2 button =
        GetRuntime().GetCamera().WorldToScreen(Views().Get<MapScreen>().Provider().GetButtonPosition(position));
    // The map is not scrolled here. In a window 1000 pixels high, a button at a height of 1050
    // throws, where a tap at that point would miss without a word.
    if (!Rect{{0, 0}, GetRuntime().GetCamera().ScreenSize()}.Contains(button)) {
        throw std::runtime_error(fmt::format("The button of level {} is out of view", position));
    }
    TapAt(button);
}

void PlayingGame::TapPlay(std::string_view popup) {
    // With an offer of free moves, without one, or on a board that costs fuel
    TapWhicheverShows({fmt::format("{}/ButtonPlay", popup), fmt::format("{}/ButtonPlayNoFreeMoves", popup),
                       fmt::format("{}/FuelButtonPlay", popup)},
                      popup);
}

void PlayingGame::LeaveLevel() {
    // After a retry the level just left may still be there and take taps, so its id must have
    // changed too. On the second round of LeaveAndRetry() this waits for the new attempt instead
    // of leaving the old one again. TakesTaps() comes first because Game() throws between levels.
    WaitUntil([this] { return TakesTaps() && Game().GameId() != leftGameId_; }, "the level to take taps");
    leftGameId_ = Game().GameId();
    Press(Key::Escape);
    // A map level's, or an event board's
    TapWhicheverShows({"QuitLevelPopup/LeaveButton", "LoseConfirmationPopupEvents/Exit"}, "the way out");
}

// Each round leaves the running attempt and starts another, so the last one is begun but not left;
// its intro is not waited for.
void PlayingGame::LeaveAndRetry(int times) {
    for (int i = 0; i < times; ++i) {
        LeaveLevel();
        TapPlay("RetryPopup");
    }
}

// Waits until one of the paths shows and taps it; if several show, the earliest in the list is
// taken. `what` names the thing awaited if none appears.
void PlayingGame::TapWhicheverShows(const std::vector<std::string>& paths, std::string_view what) {
    const auto shown = [&] {
        return std::find_if(paths.begin(), paths.end(), [this](const std::string& path) { return IsShown(path); });
    };
    WaitUntil([&] { return shown() != paths.end(); }, what);
    Tap(*shown());
}

GameResult PlayingGame::WaitForResult() {
    WaitUntil([this] { return Play().LastGameInfo().has_value(); }, "the level to settle");
    return Play().LastGameInfo()->result;
}

// The lambda keeps the pointer and not the letters, so `language` must live until the game starts,
// as a string literal does. Given as `prepare`, it sets the device's language before loading.
PlayingGame::Prepare Speaking(const char* language) {
    return [language](PlayingGame& starting) { starting.Platform().Device().facts.language = language; };
}

}  // namespace Vantor
