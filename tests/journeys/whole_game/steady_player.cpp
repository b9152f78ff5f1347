#include "tests/journeys/whole_game/steady_player.h"

#include <fmt/format.h>

#include "app/contracts/liveops/i_live_ops_service.h"
#include "app/contracts/play/i_level_service.h"
#include "gameplay/setup/game_session.h"

namespace Vantor {
namespace {

constexpr float kFrameSeconds = 0.25F;
constexpr int kTurnsPerLevel = 2000;
// A popup gets this long to arrive, and a tutorial to show its next step.
constexpr int kTurnsToLook = 3;
constexpr float kReachOfTheHand = 200;  // screen pixels
constexpr std::string_view kOnwardButtons[] = {"PrimaryButton", "ButtonPlay", "ButtonPlayNoFreeMoves", "NextButton",
                                               "OkButton"};

int Appeal(Node control) {
    const auto* const end = std::end(kOnwardButtons);
    if (std::find(std::begin(kOnwardButtons), end, control.Name()) != end) return 2;
    // This player plays alone and buys nothing: it would rather close what offers to sign in or to buy.
    if (control.Name().starts_with("ConnectButton") || control.Name().starts_with("Buy")) return -1;
    return control.Name() == "Close" ? 0 : 1;
}

}  // namespace

SteadyPlayer::SteadyPlayer(WatchedGame& game) : game_(game) {
    game.Platform().Clock().SetFrameSeconds(kFrameSeconds);
    game.App().OnServicesReady().Subscribe(lifetime_, [this](ICarServices& services) { Attach(services); });
}

void SteadyPlayer::Attach(ICarServices& services) {
    IPlayService& play = services.PlayService();
    const auto chooseSeeds = [this, &play](auto...) {
        play.UseSeedsForNextGame(StoredSolution::Of(game_.NextLevel()).seeds);
    };
    services.LevelService().OnLevelChanged().Subscribe(lifetime_, chooseSeeds);
    // The stored solutions were found without the streak's extra moves and boosters, which change the score and the
    // cars: each level begins a streak afresh, and the streak's popups still show.
    IWinStreakEventProgressManager& streak = services.LiveOps().WinStreakEvent().ProgressManager();
    play.OnGameSettle().Subscribe(lifetime_, [&streak](GameResult) { streak.ResetCurrentStreak(); });
    play.OnStart().Subscribe(lifetime_, [this](IGame& level) {
        solution_ = StoredSolution::Of(level.Position());
        tapsDone_ = 0;
    });
    play.OnGameSettle().Subscribe(lifetime_, [this](GameResult result) {
        if (result != GameResult::Won) {
            mishap_ = "The level was not won";
        } else if (tapsDone_ != solution_.taps.size()) {
            mishap_ = fmt::format("The level was won after {} of {} taps", tapsDone_, solution_.taps.size());
        }
    });
    play.OnShowContinuesPopup().Subscribe(lifetime_, [this](const auto&) { mishap_ = "The moves ran out"; });
}

void SteadyPlayer::PlayThrough(int level) {
    for (int turn = 0; !IsPast(level); ++turn) {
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
    if (const IGame* const running = game_.Level()) return running->Position() > level;
    return game_.IsOnMap();
}

void SteadyPlayer::Act() {
    game_.Step();
    const IGame* const level = game_.Level();
    if (level != nullptr && game_.IsInTutorial() && (lessons_.empty() || lessons_.back() != level->Position())) {
        lessons_.push_back(level->Position());
    }
    if (level != nullptr && !game_.IsInTutorial() && !game_.HasPopup() && TapNextArrow()) idleTurns_ = 0;
    if (++idleTurns_ <= kTurnsToLook) return;

    idleTurns_ = 0;
    game_.Inspect();
    if (TapNextArrow()) return;
    if (game_.HasPopup() || game_.IsShown("PopupCanvas/PrimaryButton")) return TapOnward();
    if (game_.IsInTutorial() && game_.Level()->Session().IsAtRest()) return TapOnward();
    if (game_.IsOnMap() && TapWhereTheHandPoints()) return;
    if (game_.IsOnMap()) return TapNextLevel();
    // The reward rush's screen, where its tutorial leads from the map, goes back to the map.
    if (level == nullptr && game_.IsShown("EventWindow2")) game_.Press(Key::Escape);
}

bool SteadyPlayer::TapNextArrow() {
    if (tapsDone_ == solution_.taps.size()) return false;
    const Point arrow = solution_.taps[tapsDone_];
    const std::vector<Point> open = game_.OpenArrows();
    if (std::find(open.begin(), open.end(), arrow) == open.end()) return false;
    const int moves = game_.Moves();
    game_.TapAt(game_.PointOfCell(arrow));
    if (game_.Moves() == moves) return false;
    ++tapsDone_;
    return true;
}

void SteadyPlayer::TapOnward() {
    std::vector<Node> controls = game_.Controls();
    // Without a popup, all that a tutorial asks for is a booster.
    if (game_.IsInTutorial() && !game_.HasPopup()) {
        std::erase_if(controls, [](Node control) { return !control.Name().starts_with("Button"); });
    }
    // A popup is answered before whatever shows around it, as the map's icons beside a lesson's bubble.
    const auto inPopup = [](Node control) { return control.Path().find("/PopupCanvas/") != std::string::npos; };
    if (std::any_of(controls.begin(), controls.end(), inPopup)) std::erase_if(controls, std::not_fn(inPopup));
    const auto best =
        std::max_element(controls.begin(), controls.end(), [](Node a, Node b) { return Appeal(a) < Appeal(b); });
    const Vec2 besideTheBoard(1, game_.ScreenSize().y - 1);
    game_.TapAt(best != controls.end() ? game_.ScreenPointOf(*best) : besideTheBoard);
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
    game_.TapAt(game_.ScreenPointOf(*nearest));
    return true;
}

void SteadyPlayer::TapNextLevel() {
    game_.TapAt(game_.PointOfLevel(game_.NextLevel()));
}

}  // namespace Vantor
