#include "tests/journeys/whole_game/monkey.h"

#include <fmt/format.h>

#include "app/contracts/foundation/i_app_state_service.h"
#include "app/contracts/play/i_level_service.h"
#include "app/contracts/play/i_life_service.h"
#include "app/contracts/state/i_game_state_service.h"

namespace Vantor {
namespace {

using EventType = InputEvent::Type;

// A new player, the boosters' and the garage's lessons, the ends of episodes, and the end of the map.
constexpr int kStartLevels[] = {1, 11, 15, 20, 26, 30, 43, 56, 75, 98, 120, 4};
constexpr int kLastBoosterLesson = 56;
constexpr PixelSize kScreens[] = {{540, 960}, {540, 1200}, {768, 1024}, {432, 1056}};
constexpr float kFrameSeconds[] = {1.0F / 60, 1.0F / 30, 0.1F, 0.1F, 0.25F};
constexpr int kWaitFrames[] = {0, 0, 1, 2, 4, 8};
constexpr double kMinute = 60;
constexpr double kJumpSeconds[] = {5, 4 * kMinute, 31 * kMinute, 25 * 60 * kMinute, 40 * 24 * 60 * kMinute};
constexpr std::size_t kInputsInStory = 25;
constexpr int kTriesToPlay = 400;

}  // namespace

Monkey::Monkey(int seed)
    : random_(static_cast<std::uint32_t>(seed)),
      level_(kStartLevels[static_cast<std::size_t>(seed) % std::size(kStartLevels)]),
      save_(level_, [this](GameState& state) {
          if (OneIn(2)) state.stats.coins = Below(5000);
          if (OneIn(3)) state.stats.lifes = Below(2);
          if (level_ <= kLastBoosterLesson) return;
          for (const BoostType type : kBoosters) state.boosts.SetBoostCount(type, Below(12));
      }) {
    if (OneIn(2)) server_.emplace(Server::BackendOptions{Online().serverSecret, serverFolder_.Path()});
    Launch();
}

void Monkey::Launch() {
    const std::optional<std::int64_t> now =
        game_ ? std::optional(game_->Platform().Clock().UtcMilliseconds()) : std::nullopt;
    screen_ = AnyOf(kScreens);
    HeadlessOptions options = save_.Options(screen_);
    options.seed = static_cast<std::uint32_t>(random_());
    game_.emplace(options, server_ ? Online() : LaunchSettings{});
    if (server_) game_->Serve(*server_);
    if (now) game_->Platform().Clock().SetUtcMilliseconds(*now);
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
        chooseSeeds();
        const StoredSolution solution = StoredSolution::Of(game.Position());
        winningTaps_.assign(solution.taps.begin(), solution.taps.end());
    });
}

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
        moves = std::min(moves, game_->Moves());  // it may have quit the game, which then counts anew
        if (game_->Moves() > moves) return ExpectWayBack();
        game_->Platform().Clock().SetFrameSeconds(0.25F);
        if (game_->Loaded() != nullptr && !game_->Services().LifeService().HasLife()) game_->SkipTime(3600);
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
    game_->Inspect();
    if (OneIn(10)) game_->GetRuntime().BuildDrawing();
    if (game_->Platform().Window().IsClosed()) Relaunch();
}

bool Monkey::TapControl() {
    const std::vector<Node> controls = game_->Controls();
    if (controls.empty()) return false;
    const Node control = AnyOf(controls);
    Tap(control.Path(), game_->ScreenPointOf(control));
    return true;
}

// Within one frame, so the second comes before the first has shown any effect.
bool Monkey::TapTwoControls() {
    const std::vector<Node> controls = game_->Controls();
    if (controls.empty()) return false;
    for (const Node control : {AnyOf(controls), AnyOf(controls)}) {
        Note("tap, in one frame, " + control.Path());
        for (const EventType type : {EventType::PointerDown, EventType::PointerUp}) {
            game_->Platform().Window().Post({.type = type, .position = game_->ScreenPointOf(control)});
        }
    }
    game_->Step();
    return true;
}

bool Monkey::TapArrow() {
    const std::vector<Point> arrows = game_->OpenArrows();
    if (arrows.empty()) return false;
    const bool knowsBetter =
        !winningTaps_.empty() && std::find(arrows.begin(), arrows.end(), winningTaps_.front()) != arrows.end();
    const Point arrow = knowsBetter && !OneIn(100) ? winningTaps_.front() : AnyOf(arrows);
    const int moves = game_->Moves();
    Tap(fmt::format("arrow {},{}", arrow.x, arrow.y), game_->PointOfCell(arrow));
    if (game_->Moves() > moves && !winningTaps_.empty()) winningTaps_.pop_front();
    return true;
}

// In every frame, whether or not the board is ready.
bool Monkey::DrumOnArrows() {
    if (game_->Level() == nullptr || game_->HasPopup()) return false;
    const std::vector<Point> arrows = game_->Level()->Controller().ArrowModule().Arrows();
    for (int taps = Below(12); taps >= 0 && game_->Level() != nullptr; --taps) {
        Tap("in haste", game_->PointOfCell(AnyOf(arrows)));
    }
    return true;
}

bool Monkey::PlayOn() {
    if (game_->OpenArrows().empty()) return false;
    if (!OneIn(5)) game_->Platform().Clock().SetFrameSeconds(0.25F);
    for (int turns = Below(300); turns > 0 && game_->Level() != nullptr && !game_->HasPopup(); --turns) {
        if (!TapArrow()) game_->Step();
    }
    return true;
}

bool Monkey::TapMapObject() {
    const std::vector<Vec2> objects = game_->IsOnMap() ? game_->MapObjects() : std::vector<Vec2>();
    if (objects.empty()) return false;
    Tap("the map", AnyOf(objects));
    return true;
}

bool Monkey::GoToNextLevel() {
    if (!game_->IsOnMap() || game_->HasPopup()) return false;
    const Vec2 button = game_->PointOfLevel(game_->NextLevel());
    const Vec2 middle = game_->ScreenSize() / 2.0F;
    const float off = button.y - middle.y;
    if (std::abs(off) > 0.5F * middle.y) {
        Note("drag towards the next level");
        game_->DragAt(middle, middle - Vec2(0, std::clamp(off, -middle.y, middle.y)), 4);
    }
    Tap("the next level", game_->PointOfLevel(game_->NextLevel()));
    return true;
}

bool Monkey::TapAnywhere() {
    Tap("anywhere", AnyPoint());
    return true;
}

bool Monkey::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Note(fmt::format("drag from {},{} to {},{}", from.x, from.y, to.x, to.y));
    game_->DragAt(from, to, 1 + Below(5));
    return true;
}

bool Monkey::TurnWheel() {
    Note("turn the wheel");
    game_->Platform().Window().Post({.type = EventType::Wheel, .position = AnyPoint(), .wheel = {0, Below(21) - 10}});
    game_->Step();
    return true;
}

bool Monkey::HoldWhileInterrupted() {
    const std::vector<Point> arrows = game_->OpenArrows();
    const std::vector<Node> controls = game_->Controls();
    Vec2 point = controls.empty() ? AnyPoint() : game_->ScreenPointOf(AnyOf(controls));
    if (!arrows.empty() && OneIn(2)) point = game_->PointOfCell(AnyOf(arrows));
    Note(fmt::format("hold {:.0f},{:.0f}", point.x, point.y));
    game_->Pointer(EventType::PointerDown, point);
    OneIn(3) ? LoseFocus() : PressBack();
    game_->Step(Below(8));
    game_->Pointer(EventType::PointerUp, point);
    return true;
}

bool Monkey::PressBack() {
    Note("back");
    game_->Press(Key::Escape);
    return true;
}

bool Monkey::Idle() {
    Note("idle");
    game_->Step(Below(40));
    return true;
}

bool Monkey::LoseFocus() {
    Note("lose the focus");
    game_->SetFocus(false);
    game_->SkipTime(Below(60));
    game_->Step(Below(5));
    if (OneIn(3)) TapControl();  // the click that brings the window back
    game_->SetFocus(true);
    return true;
}

bool Monkey::JumpClock() {
    const double seconds = AnyOf(kJumpSeconds) * (OneIn(4) ? -1 : 1);
    Note(fmt::format("move the clock by {} s", seconds));
    SteppedClock& clock = game_->Platform().Clock();
    latestTime_ = std::max(latestTime_, clock.UtcMilliseconds());
    if (seconds > 0 && OneIn(2)) {
        clock.Skip(seconds);
    } else {
        clock.SetUtcMilliseconds(clock.UtcMilliseconds() + std::llround(seconds * 1000));
    }
    return true;
}

bool Monkey::ChangeNetwork() {
    constexpr double kLatencies[] = {0, 0.5, 3, 60};
    const bool lost = OneIn(2);
    const double latency = AnyOf(kLatencies);
    Note(lost ? "lose the network" : fmt::format("answers take {} s", latency));
    game_->Platform().Device().network = lost ? Reachability::NotReachable : Reachability::LocalNetwork;
    game_->Platform().Http().SetLatency(latency);
    return true;
}

bool Monkey::Resize() {
    const PixelSize size = screen_ * (1 + Below(4)) / 2;
    Note(fmt::format("resize to {}x{}", size.x, size.y));
    game_->Platform().Window().Resize(size);
    game_->Step();
    return true;
}

bool Monkey::StayAwayUntilRestart() {
    Note("stay away for 20 minutes");
    game_->SetFocus(false);
    game_->SkipTime(20 * kMinute);
    game_->SetFocus(true);
    return true;
}

bool Monkey::CloseWindow() {
    if (game_->Loaded() == nullptr) return false;
    Note("close the window");
    game_->Platform().Window().Post({.type = EventType::Quit});
    IGameStateService* states = &game_->Services().GameStateService();
    std::string before;
    game_->Services().AppStateService().OnQuit().Subscribe(game_->Services().Life(),
                                                           [&] { before = Belongings(states->GameState()); });
    game_->Step();

    Launch();
    states = &game_->Services().GameStateService();
    game_->WaitUntil([&] { return states->HasGameState(); }, "the saved state");
    if (const std::string after = Belongings(states->GameState()); after != before) {
        throw std::runtime_error(fmt::format("The player left with {}\nand came back to {}", before, after));
    }
    return true;
}

bool Monkey::Relaunch() {
    Note("relaunch");
    Launch();
    return true;
}

}  // namespace Vantor
