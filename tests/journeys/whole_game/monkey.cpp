/*
 * Plays a whole game with random inputs, all drawn from one generator, so that a seed decides the
 * run. The constructor prepares a save and launches; after that Act picks an input by weight, and
 * Wait steps the frames and inspects the game. FindWayToPlay puts the network and the clock right
 * and demands that one more car can be sent, whereupon ExpectWayBack demands a way out. Launch
 * replaces the game but carries over the save, the time and the server, so references into the old
 * game must not outlive it.
 */
#include "tests/journeys/whole_game/monkey.h"

#include <fmt/format.h>

#include "app/common/contracts/i_car_services.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_life_service.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/view_elements.h"

namespace Vantor {
namespace {

using EventType = InputEvent::Type;

// A new player, the boosters' and the garage's lessons, the ends of episodes, and the end of the map.
constexpr int kStartLevels[] = {1, 11, 15, 20, 26, 30, 43, 56, 75, 98, 120, 4};
constexpr int kLastBoosterLesson = 56;
constexpr PixelSize kScreens[] = {{540, 960}, {540, 1200}, {768, 1024}, {432, 1056}};
constexpr float kFrameSeconds[] = {1.0F / 60, 1.0F / 30, 0.1F, 0.1F, 0.25F};
constexpr int kWaitFrames[] = {0, 0, 1, 2, 4, 8};
constexpr std::size_t kInputsInStory = 25;
constexpr int kTriesToPlay = 400;
// The wheel's lives go past the maximum, as every reward's do, and a few spins a day are free; a refill never does.
constexpr StockLimits kStock{.livesOverMax = 20};

}  // namespace

// Members are initialised in the order of their declaration: random_ and level_ must stand before
// save_, whose lambda uses both. Seed 13 gives 13 % 12 = 1, so that run starts at level 11.
Monkey::Monkey(int seed)
    : random_(static_cast<std::uint32_t>(seed)),
      level_(kStartLevels[static_cast<std::size_t>(seed) % std::size(kStartLevels)]),
      save_(level_, [this](GameState& state) {
          if (OneIn(2)) state.stats.coins = Below(5000);
          if (OneIn(3)) state.stats.lifes = Below(2);
          if (level_ <= kLastBoosterLesson) return;
          for (const BoostType type : kBoosters) state.boosts.SetBoostCount(type, Below(12));
      }) {
    // One server serves all launches of a run; it is declared before game_, and so outlives the
    // game that it serves.
    if (OneIn(2)) server_.emplace(Server::BackendOptions{Online().serverSecret, serverFolder_.Path()});
    Launch();
}

void Monkey::Launch() {
    // Read before emplace destroys the old game, so that a relaunch goes on from the same time;
    // the first launch has none to carry over.
    const std::optional<std::int64_t> now =
        game_ ? std::optional(game_->Platform().Clock().UtcMilliseconds()) : std::nullopt;
    screen_ = AnyOf(kScreens);
    HeadlessOptions options = save_.Options(screen_);
    options.seed = static_cast<std::uint32_t>(random_());
    options.utcMilliseconds = now;
    game_.emplace(options, server_ ? Online() : LaunchSettings{});
    if (server_) game_->Serve(*server_);
    game_->App().OnServicesReady().Subscribe(lifetime_, [this](ICarServices& services) { LearnSolutions(services); });
}

// Chance alone wins few levels, and so would seldom see what follows a win.
void Monkey::LearnSolutions(ICarServices& services) {
    IPlayService& play = services.PlayService();
    const auto chooseSeeds = [this, &play](auto...) {
        play.UseSeedsForNextGame(StoredSolution::Of(game_->NextLevel()).seeds);
    };
    services.LevelService().OnLevelChanged().Subscribe(services.Life(), chooseSeeds);
    play.OnStart().Subscribe(services.Life(), [this, chooseSeeds](IGame& game) {
        // Chosen again at each start, since a second try at the same level brings no level change.
        chooseSeeds();
        // Cleared before the type is checked, or an event's level would inherit the taps of the
        // level before.
        winningTaps_.clear();
        // An event's levels are played by chance alone.
        if (game.Type() != GameType::RegularGame) return;
        const StoredSolution solution = StoredSolution::Of(game.Position());
        winningTaps_.assign(solution.taps.begin(), solution.taps.end());
    });
}

// Draws evenly from the table and accepts an input with a chance of weight / 200: a weight of 200
// always passes, one of 2 passes once in a hundred draws. An input that returns false is replaced
// by a new draw; the loop ends because some, such as TapAnywhere, always return true.
void Monkey::Act() {
    static constexpr struct {
        int weight;
        bool (Monkey::*act)();
    } kInputs[] = {
        {200, &Monkey::TapControl},
        {30, &Monkey::TapTwoControls},
        {200, &Monkey::TapArrow},
        {40, &Monkey::DrumOnArrows},
        {10, &Monkey::TurnWheel},
        {2, &Monkey::CloseWindow},
        {100, &Monkey::PlayOn},
        {60, &Monkey::TapMapObject},
        {20, &Monkey::GoShopping},
        {200, &Monkey::GoToNextLevel},
        {80, &Monkey::TapAnywhere},
        {40, &Monkey::Drag},
        {10, &Monkey::HoldWhileInterrupted},
        {60, &Monkey::PressBack},
        {30, &Monkey::Idle},
        {15, &Monkey::LoseFocus},
        {8, &Monkey::JumpClock},
        {8, &Monkey::ChangeNetwork},
        {3, &Monkey::Resize},
        {2, &Monkey::StayAwayUntilRestart},
        {2, &Monkey::Relaunch},
    };
    // Must be the largest weight in the table, since anything above it would count as no more than
    // this.
    constexpr int kHeaviest = 200;

    if (OneIn(20)) game_->Platform().Clock().SetFrameSeconds(AnyOf(kFrameSeconds));
    for (bool done = false; !done;) {
        const auto& input = AnyOf(kInputs);
        done = Below(kHeaviest) < input.weight && (this->*input.act)();
    }
    Wait(AnyOf(kWaitFrames));
}

void Monkey::FindWayToPlay() {
    Note("calm down");
    game_->Platform().Device().network = Reachability::LocalNetwork;
    game_->Platform().Http().SetLatency(0);
    // Time that was taken back earns no lives until it has passed again.
    SteppedClock& clock = game_->Platform().Clock();
    clock.SetUtcMilliseconds(std::max(clock.UtcMilliseconds(), latestTime_));
    int moves = game_->Moves();
    for (int tries = 0; tries < kTriesToPlay; ++tries) {
        // Say 7 cars were sent and the level is then quit: the baseline falls to 0, and the next
        // car already counts.
        moves = std::min(moves, game_->Moves());  // it may have quit the game, which then counts anew
        if (game_->Moves() > moves) return ExpectWayBack();
        game_->Platform().Clock().SetFrameSeconds(0.25F);
        if (game_->Loaded() != nullptr && !game_->Services().LifeService().HasLife()) game_->SkipTime(3600);
        // A payment that the store answers only in an hour keeps the game waiting behind its throbber: wait it out.
        if (game_->Loaded() != nullptr && game_->Services().Views().Elements().Throbber().IsActive()) {
            game_->SkipTime(3600);
        }
        // GoToNextLevel succeeds whenever the map is free of popups, so without the chance of
        // passing it over, no control on the map would get its turn.
        const bool acted = TapArrow() || (!OneIn(4) && GoToNextLevel()) || (!OneIn(5) && TapControl());
        if (!acted) OneIn(2) ? TapAnywhere() : PressBack();
        Wait(2 + Below(6));
    }
    throw std::runtime_error("No input leads on from this screen:\n" + game_->Describe());
}

void Monkey::ExpectWayBack() {
    if (game_->IsOnMap()) throw std::runtime_error("The map is shown together with a level");
    game_->Run(10);
    if (game_->OpenArrows().empty() || game_->IsInTutorial() || game_->HasPopup()) return;
    // The first press may only close the settings or a tip.
    for (int presses = 0; presses < 3; ++presses) {
        PressBack();
        game_->Run(1);
        if (game_->HasPopup() || game_->Level() == nullptr) return;
    }
    throw std::runtime_error("The back key does not lead out of the level:\n" + game_->Describe());
}

std::string Monkey::Story() const {
    return fmt::format("From level {}, {}. The last inputs:\n{}", level_, server_ ? "with a server" : "offline",
                       fmt::join(latest_, "\n"));
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = game_->ScreenSize();
    return {Below(static_cast<std::size_t>(size.x)), Below(static_cast<std::size_t>(size.y))};
}

// Called before the input is sent, so that one which throws is already in the story. An input made
// of several steps may note more than one.
void Monkey::Note(std::string input) {
    const IGame* const level = game_->Level();
    const std::string place = level != nullptr ? fmt::format("level {}", level->Position()) : "menu";
    latest_.push_back(fmt::format("{} ({}) {}", ++inputs_, place, input));
    if (traced_) fmt::print(stderr, "{}\n", latest_.back());
    if (latest_.size() > kInputsInStory) latest_.pop_front();
}

void Monkey::Tap(std::string_view what, Vec2 point) {
    Note(fmt::format("tap {} at {:.0f},{:.0f}", what, point.x, point.y));
    game_->Platform().Window().Post({.type = EventType::PointerDown, .position = point});
    if (!OneIn(4)) game_->Step();
    game_->Pointer(EventType::PointerUp, point);
}

void Monkey::Wait(int frames) {
    game_->Step(frames);
    game_->Inspect(kStock);
    if (OneIn(10)) game_->GetRuntime().BuildDrawing();
    // An input may have closed the window, and the next one needs a running game.
    if (game_->Platform().Window().IsClosed()) Relaunch();
}

}  // namespace Vantor
