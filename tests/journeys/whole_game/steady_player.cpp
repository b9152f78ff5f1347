#include "tests/journeys/whole_game/steady_player.h"

#include <fmt/format.h>

#include "app/common/contracts/i_car_services.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/views/progress/win_streak_popups.h"
#include "app/play/contracts/i_level_service.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/popups_manager.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/setup/game_session.h"
#include "shared/text.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

constexpr float kFrameSeconds = 0.25F;
constexpr int kTurnsPerLevel = 2000;
// A popup gets this long to arrive, and a tutorial to show its next step.
constexpr int kTurnsToLook = 3;
constexpr float kReachOfTheHand = 200;  // screen pixels
constexpr char kSignInPage[] = "SignInPage/MainWindow";
constexpr std::string_view kOnwardButtons[] = {"PrimaryButton",  "ButtonPlay", "ButtonPlayNoFreeMoves",
                                               "FuelButtonPlay", "NextButton", "OkButton"};

// The board that the event offers next.
template <class Model>
std::optional<int> NextBoard(IProgressedLiveOp<Model>& event) {
    if (event.Entity().IsEmpty()) return std::nullopt;
    const std::vector<int>& boards = event.Entity().Model().boards;
    const auto level = static_cast<std::size_t>(event.Level());
    if (level < 1 || level > boards.size()) return std::nullopt;
    return boards[level - 1];
}

// The extended rush's stages hold 3, 5 and 7 levels.
std::string ExtendedRushButton(int level) {
    int stage = 1;
    for (const int size : {3, 5}) {
        if (level <= size) break;
        level -= size;
        ++stage;
    }
    return fmt::format("RewardRushExtendedStage{}/Levels/Level{}", stage, level);
}

// A board event: its icon on the map, its screen and the button there that starts its next level. The player wins the
// rush's five levels, since until its first rush is over no other board event runs, and the first stage of the others;
// then it goes back to the map.
struct BoardEvent {
    GameType type;
    std::string_view icon;
    std::string_view screen;
    int levelsToWin;
    std::function<std::optional<int>(ILiveOpsService&)> nextBoard;
    std::function<int(ILiveOpsService&)> nextLevel;  ///< counted from 1
    std::function<std::string(int level)> button;

    bool WantsMore(ILiveOpsService& events, const std::set<GameType>& leftAlone) const {
        return !leftAlone.contains(type) && nextBoard(events).has_value() && nextLevel(events) <= levelsToWin;
    }
};

template <auto Event>
auto NextBoardOf() {
    return [](ILiveOpsService& events) { return NextBoard((events.*Event)()); };
}

template <auto Event>
auto NextLevelOf() {
    return [](ILiveOpsService& events) { return (events.*Event)().Level(); };
}

const BoardEvent kBoardEvents[] = {
    {GameType::RewardRush, "IconEventWindow_2.0/Button", "EventWindow2", 5, NextBoardOf<&ILiveOpsService::RewardRush>(),
     NextLevelOf<&ILiveOpsService::RewardRush>(),
     [](int level) { return fmt::format("EventWindow2/Board{}/Button", level); }},
    {GameType::RewardRushExtended, "IconRewardRushExtendedWindow_2.0/Button", "RewardRushExtendedStages", 3,
     NextBoardOf<&ILiveOpsService::RewardRushExtended>(), NextLevelOf<&ILiveOpsService::RewardRushExtended>(),
     ExtendedRushButton},
    {GameType::TropicalAdventure, "IconTropicalAdventure/Button", "TropicalAdventureView", 3,
     NextBoardOf<&ILiveOpsService::TropicalAdventure>(), NextLevelOf<&ILiveOpsService::TropicalAdventure>(),
     [](int level) { return fmt::format("TropicalAdventureView/Nodes/Node{}", level); }},
};

// This player buys nothing: it would rather close what offers to buy. It takes the offer to sign in when it has a
// name to sign in with, and else closes that too.
int Appeal(Node control, bool signsIn) {
    const auto* const end = std::end(kOnwardButtons);
    if (std::find(std::begin(kOnwardButtons), end, control.Name()) != end) return 2;
    if (control.Name().starts_with("ConnectButton")) return signsIn ? 3 : -1;
    if (control.Name().starts_with("Buy")) return -1;
    return control.Name() == "Close" ? 0 : 1;
}

}  // namespace

SteadyPlayer::SteadyPlayer(WatchedGame& game, Habits habits)
    : game_(game), habits_(std::move(habits)), library_(Testing::SourceFolder() / "content") {
    game.Platform().Clock().SetFrameSeconds(kFrameSeconds);
    game.App().OnServicesReady().Subscribe(lifetime_, [this](ICarServices& services) { Attach(services); });
}

void SteadyPlayer::Attach(ICarServices& services) {
    IPlayService& play = services.PlayService();
    // Also for the first level, which starts by itself.
    services.LevelService().OnLevelChanged().Subscribe(
        lifetime_, [this, &play](auto...) { play.UseSeedsForNextGame(SolutionOf(game_.NextLevel()).seeds); });
    IWinStreakEventProgressManager& streak = services.LiveOps().WinStreakEvent().ProgressManager();
    play.OnGameSettle().Subscribe(lifetime_, [this, &streak](GameResult) {
        longestStreak_ = std::max(longestStreak_, streak.GetCurrentStreak());
    });
    play.OnStart().Subscribe(lifetime_, [this](IGame& level) {
        // An event's levels are stored by their board's id.
        solution_ = SolutionOf(level.Type() == GameType::RegularGame ? level.Position() : level.Board().id);
        playing_ = level.Type();
        position_ = level.Position();
        plan_.reset();
        tapsDone_ = 0;
    });
    play.OnGameSettle().Subscribe(lifetime_, [this](GameResult result) {
        const std::size_t taps = plan_ ? plan_->taps.size() : solution_.taps.size();
        if (result != GameResult::Won) {
            mishap_ = "The level was not won";
        } else if (tapsDone_ != taps) {
            mishap_ = fmt::format("The level was won after {} of {} taps", tapsDone_, taps);
        } else {
            ++wins_[playing_];
            if (playing_ == GameType::RegularGame && plan_) {
                plannedScores_[position_] = plan_->score;
                if (plan_->ownMoves) ownMoves_.push_back(position_);
            }
        }
    });
    play.OnShowContinuesPopup().Subscribe(lifetime_, [this](const auto&) { mishap_ = "The moves ran out"; });
}

void SteadyPlayer::PlayThrough(int level) {
    PlayUntil(level, [this, level] { return IsPast(level); });
}

void SteadyPlayer::WinLevel(int level) {
    // Levels that the journey played meanwhile by taps of its own are not this player's.
    mishap_.clear();
    stopsAtTheWin_ = true;
    PlayUntil(level, [this, level] {
        const Node close = game_.Find("LevelWonPopup/Close");
        return close && game_.CanTap(close) && game_.Services().LevelService().IsConquered(level);
    });
    stopsAtTheWin_ = false;
}

void SteadyPlayer::PlayUntil(int level, const std::function<bool()>& done) {
    for (int turn = 0; !done(); ++turn) {
        if (turn == kTurnsPerLevel) mishap_ = "Nothing leads on";
        if (!mishap_.empty()) {
            throw std::runtime_error(
                fmt::format("Level {}, after {} taps: {}\n{}", level, tapsDone_, mishap_, game_.Describe()));
        }
        Act();
    }
}

bool SteadyPlayer::IsPast(int level) {
    if (game_.Loaded() == nullptr || !game_.Services().LevelService().IsConquered(level)) return false;
    if (const IGame* const running = game_.Level()) {
        return running->Type() == GameType::RegularGame && running->Position() > level;
    }
    return game_.IsOnMap();
}

void SteadyPlayer::Act() {
    game_.Step();
    // Every frame, as a text that is wrong may show only for a moment.
    game_.Inspect();
    LookAround();
    if (stopsAtTheWin_ && game_.IsShown("LevelWonPopup")) return;
    const IGame* const level = game_.Level();
    if (level != nullptr && level->Type() == GameType::RegularGame && game_.IsInTutorial() &&
        (lessons_.empty() || lessons_.back() != level->Position())) {
        lessons_.push_back(level->Position());
    }
    if (level != nullptr && !game_.IsInTutorial() && !game_.HasPopup() && TapNextArrow()) idleTurns_ = 0;
    if (++idleTurns_ <= kTurnsToLook) return;

    idleTurns_ = 0;
    if (TapNextArrow()) return;
    // The first sign-in's reward and the synchronisation come after it as popups do.
    if (game_.IsShown(kSignInPage) && !habits_.name.empty()) return CreateAccount(game_, habits_.name);
    if (game_.HasPopup() || game_.IsShown("PopupCanvas/PrimaryButton")) return TapOnward(PlaysOn() && !Declines());
    if (game_.IsInTutorial() && game_.Level()->Session().IsAtRest()) return TapOnward(true);
    if (game_.IsOnMap() && TapWhereTheHandPoints()) return;
    if (game_.IsOnMap() && TapEventIcon()) return;
    if (game_.IsOnMap()) return TapNextLevel();
    if (level == nullptr) PlayEventBoard();
}

void CreateAccount(RunningGame& game, const std::string& name) {
    const std::string page = std::string(kSignInPage) + "/Content/";
    game.Tap(page + "Name");
    game.Type(name);
    game.Tap(page + "Password");
    game.Type("secret-of-" + name);
    game.Tap(std::string(kSignInPage) + "/CreateButton");
    game.WaitUntilGone("SignInPage");
}

// The screens and popups are what the canvases hold, named as their templates are.
void SteadyPlayer::LookAround() {
    const Node canvases = game_.Find("Canvases");
    for (int i = 0; canvases && i < canvases.ChildCount(); ++i) {
        const Node canvas = canvases.Child(i);
        for (int j = 0; canvas.ActiveSelf() && j < canvas.ChildCount(); ++j) {
            if (!canvas.Child(j).ActiveSelf()) continue;
            std::string name = canvas.Child(j).Name();
            if (name.ends_with("(Clone)")) name.resize(name.size() - std::string_view("(Clone)").size());
            sights_.insert(std::move(name));
        }
    }
}

void SteadyPlayer::SettleOnTheMap() {
    for (int turn = 0, calm = 0; calm < kTurnsToLook * 4; ++turn) {
        if (turn == kTurnsPerLevel) throw std::runtime_error("The map does not settle\n" + game_.Describe());
        calm = game_.IsOnMap() && !game_.HasPopup() ? calm + 1 : 0;
        game_.Step();
        game_.Inspect();
        LookAround();
        if (calm == 0 && turn % (kTurnsToLook + 1) == kTurnsToLook && game_.HasPopup()) TapOnward(false);
    }
}

bool SteadyPlayer::TapNextArrow() {
    const std::vector<Point> open = game_.OpenArrows();
    if (open.empty()) return false;
    const std::vector<Point>& taps = PlanOf(*game_.Level()).taps;
    if (tapsDone_ == taps.size()) return false;
    const Point arrow = taps[tapsDone_];
    if (std::find(open.begin(), open.end(), arrow) == open.end()) return false;
    const int moves = game_.Moves();
    game_.TapAt(game_.PointOfCell(arrow));
    if (game_.Moves() == moves) return false;
    ++tapsDone_;
    return true;
}

void SteadyPlayer::TapOnward(bool play) {
    std::vector<Node> controls = game_.Controls();
    // Declining, it closes what it can, and leaves what would start a level with the back key.
    if (!play) {
        const auto close = std::find_if(controls.begin(), controls.end(), [](Node control) {
            return control.Name() == "Close" && control.Path().find("/PopupCanvas/") != std::string::npos;
        });
        if (close != controls.end()) return game_.TapAt(game_.ScreenPointOf(*close));
        const auto starts = [](Node control) { return Jastrel::Shared::Contains(control.Name(), "Play"); };
        if (std::any_of(controls.begin(), controls.end(), starts)) return game_.Press(Key::Escape);
    }
    // Without a popup, all that a tutorial asks for is a booster.
    if (game_.IsInTutorial() && !game_.HasPopup()) {
        std::erase_if(controls, [](Node control) { return !control.Name().starts_with("Button"); });
    }
    // A popup is answered before whatever shows around it, as the map's icons beside a lesson's bubble.
    const auto inPopup = [](Node control) { return control.Path().find("/PopupCanvas/") != std::string::npos; };
    if (std::any_of(controls.begin(), controls.end(), inPopup)) std::erase_if(controls, std::not_fn(inPopup));
    // A button that left its popup as it was (a tab, a page of rules) is not tapped again until the others have been.
    const IPopup* const popup = game_.HasPopup() ? game_.Views().Popups().Manager().Active().get() : nullptr;
    if (popup != triedIn_) tried_.clear();
    triedIn_ = popup;
    const auto tried = [this](Node control) { return tried_.contains(control.Path()); };
    if (popup != nullptr && std::all_of(controls.begin(), controls.end(), tried)) tried_.clear();
    if (popup != nullptr) std::erase_if(controls, tried);
    const auto best = std::max_element(
        controls.begin(), controls.end(),
        [signsIn = !habits_.name.empty()](Node a, Node b) { return Appeal(a, signsIn) < Appeal(b, signsIn); });
    const Vec2 besideTheBoard(1, game_.ScreenSize().y - 1);
    if (popup != nullptr && best != controls.end()) tried_.insert(best->Path());
    TapChoosingSeeds(best != controls.end() ? game_.ScreenPointOf(*best) : besideTheBoard);
}

// A lesson on the map points at a button, and the hand's fingertip lies just below it.
bool SteadyPlayer::TapWhereTheHandPoints() {
    const Node hand = game_.Find("PopupCanvas/HelperHand");
    if (!hand) return false;
    const Vec2 tip = game_.ScreenPointOf(hand);
    const std::vector<Node> controls = game_.Controls();
    const auto distance = [&](Node control) { return glm::distance(game_.ScreenPointOf(control), tip); };
    const auto nearest =
        std::min_element(controls.begin(), controls.end(), [&](Node a, Node b) { return distance(a) < distance(b); });
    if (nearest == controls.end() || distance(*nearest) > kReachOfTheHand) return false;
    TapChoosingSeeds(game_.ScreenPointOf(*nearest));
    return true;
}

bool SteadyPlayer::Declines() {
    const PopupPtr top = game_.HasPopup() ? game_.Views().Popups().Manager().Active() : nullptr;
    if (!top || !top->Go()) return false;
    const std::string name = top->Go().Name();
    return habits_.popupsDeclined.contains(name.substr(0, name.find('(')));
}

void SteadyPlayer::TapNextLevel() {
    TapChoosingSeeds(game_.PointOfLevel(game_.NextLevel()));
}

// Whether a level may start now: not while an event on the map offers a level of its own, nor when the player has won
// enough of the event whose screen is open. A lesson's hand on a popup is always followed: the lesson lets nothing else
// close it.
bool SteadyPlayer::PlaysOn() {
    if (game_.Loaded() == nullptr || game_.Level() != nullptr || game_.IsShown("PopupCanvas/HelperHand")) return true;
    ILiveOpsService& events = game_.Services().LiveOps();
    for (const BoardEvent& event : kBoardEvents) {
        if (game_.IsShown(event.screen)) return event.WantsMore(events, habits_.eventsLeftAlone);
    }
    const auto waits = [&](const BoardEvent& event) {
        return game_.IsShown(event.icon) && event.WantsMore(events, habits_.eventsLeftAlone);
    };
    return !game_.IsOnMap() || std::none_of(std::begin(kBoardEvents), std::end(kBoardEvents), waits);
}

// An event that offers a level which the player has not yet played opens from its icon on the map.
bool SteadyPlayer::TapEventIcon() {
    for (const BoardEvent& event : kBoardEvents) {
        const Node icon = game_.Find(event.icon);
        if (icon && event.WantsMore(game_.Services().LiveOps(), habits_.eventsLeftAlone) && game_.CanTap(icon)) {
            TapChoosingSeeds(game_.ScreenPointOf(icon));
            return true;
        }
    }
    return false;
}

// On an event's screen: its next level, or back to the map once the player has won enough of it.
void SteadyPlayer::PlayEventBoard() {
    ICarServices* const services = game_.Loaded();
    for (const BoardEvent& event : kBoardEvents) {
        if (services == nullptr || !game_.IsShown(event.screen)) continue;
        if (!event.WantsMore(services->LiveOps(), habits_.eventsLeftAlone)) return game_.Press(Key::Escape);
        const Node button = game_.Find(event.button(event.nextLevel(services->LiveOps())));
        // Until then the screen is still telling its story.
        if (button && game_.CanTap(button)) TapChoosingSeeds(game_.ScreenPointOf(button));
        return;
    }
}

// Any tap may start a level: the map's next level, or the next board of the event whose screen is open.
void SteadyPlayer::TapChoosingSeeds(Vec2 point) {
    if (ICarServices* const services = game_.Loaded()) {
        int board = game_.NextLevel();
        for (const BoardEvent& event : kBoardEvents) {
            const std::optional<int> next = event.nextBoard(services->LiveOps());
            if (next && game_.IsShown(event.screen)) board = *next;
        }
        services->PlayService().UseSeedsForNextGame(SolutionOf(board).seeds);
    }
    game_.TapAt(point);
}

// The streak's rewards land during the intro, and a copy of the board is given them in the same order.
const Plan& SteadyPlayer::PlanOf(const IGame& level) {
    if (plan_) return *plan_;
    ICarServices& services = game_.Services();
    std::vector<Reward> rewards;
    if (services.LiveOps().WinStreakEvent().Service().IsWinStreakRewardNeeded()) {
        rewards = WinStreakRewardsInThrowingOrder(services.LiveOps());
    }
    if (rewards.empty()) return plan_.emplace(Plan{.taps = solution_.taps, .score = solution_.score});
    for (const Reward& reward : rewards) streakRewards_[reward.Type()] += reward.quantity;
    const auto intro = [&rewards](GameSession& session) {
        for (const Reward& reward : rewards) {
            TakeWinStreakReward({session.Controller(), session.Garage(), session.Boost()}, reward);
        }
    };
    plan_.emplace(PlanWin(library_, level.Board(), level.Settings(), intro, solution_));
    const int moves = level.Controller().MovesLeftController().Count();
    if (moves != plan_->moves) {
        mishap_ = fmt::format("The streak's rewards left {} moves, and {} on a copy", moves, plan_->moves);
    }
    return *plan_;
}

const StoredSolution& SteadyPlayer::SolutionOf(int board) {
    auto found = solutions_.find(board);
    if (found == solutions_.end()) found = solutions_.emplace(board, StoredSolution::Of(board)).first;
    return found->second;
}

}  // namespace Vantor
