/*
 * Looks at a running game from outside, through its service container, scene and log. The
 * constructor hooks the log's warnings and each level's car spawns, which fill `missing_` and
 * `moves_` while frames run. Most questions go through Loaded(), which gives null until the splash
 * has gone, so callers can ask during a launch. Inspect() throws on what looks wrong: a remembered
 * warning first, then the labels on screen, then the player's stock.
 */
#include "tests/journeys/support/watched_game.h"

#include <cstdlib>

#include <fmt/format.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_car_controller.h"
#include "app/foundation/input_button.h"
#include "app/game/contracts/i_board_view.h"
#include "app/game/contracts/i_game.h"
#include "app/game/contracts/i_game_service.h"
#include "app/map/views/map_screen.h"
#include "app/play/contracts/i_life_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/popups_manager.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/setup/game_session.h"
#include "shared/text.h"

namespace Vantor {
namespace {

// Both ends are allowed: with a limit of 10000, a value of 10000 passes and 10001 throws, as does
// -1.
void ExpectWithin(std::string_view what, int value, std::int64_t most) {
    if (value < 0 || value > most) throw std::runtime_error(fmt::format("The player has {} {}", value, what));
}

}  // namespace

// The base has set up the log by now; setting empty sinks hands back the driver's, which are kept
// for the destructor.
WatchedGame::WatchedGame(const HeadlessOptions& options, const LaunchSettings& launch)
    : RunningGame(options, launch), driverSinks_(Log::SetUp({})) {
    // Keeps only the first matching message, copied into a string because the view may not outlast
    // the call.
    const auto onWarning = [this](std::string_view message) {
        const bool missing =
            Jastrel::Shared::Contains(message, "sprite") || Jastrel::Shared::Contains(message, "No text has the key");
        if (missing && missing_.empty()) missing_ = message;
    };
    // The driver's error sink is put back as it was, so that a logged error still fails its frame.
    Log::SetUp({.warning = onWarning, .error = driverSinks_.error});

    // The count runs on over all levels of this launch. The inner subscription is tied to the
    // level's own life, so a finished level's spawn controller no longer counts, while the outer
    // ones last as long as this object.
    App().OnServicesReady().Subscribe(lifetime_, [this](ICarServices& services) {
        services.PlayService().OnLoaded().Subscribe(lifetime_, [this](IGame& game) {
            game.Controller().SpawnController().OnBeforeSpawn().Subscribe(game.Life(),
                                                                          [this](PlayerInputType, Point) { ++moves_; });
        });
    });
}

// The warning sink captures `this` and writes to `missing_`, so it has to be taken out of the log
// before the members go.
WatchedGame::~WatchedGame() {
    Log::SetUp(std::move(driverSinks_));
}

// The order of the tests matters: the state and the splash can be asked about only once the
// services exist.
ICarServices* WatchedGame::Loaded() {
    ICarServices* const services = App().Services();
    const bool loaded = services != nullptr && services->GameStateService().HasGameState() &&
                        !services->Controller().IsSplashScreenActive();
    return loaded ? services : nullptr;
}

IGame* WatchedGame::Level() {
    return Loaded() != nullptr ? Loaded()->GameService().Game().get() : nullptr;
}

// Capped at the last level: a stored level of 121 gives 120.
int WatchedGame::NextLevel() {
    return std::min(ApplicationServices().GameStateService().Level(), kLastLevel);
}

// Asks for the services only, not for Loaded(), so a popup that opens over the splash counts too.
bool WatchedGame::HasPopup() {
    return App().Services() != nullptr && Views().Popups().Manager().Active() != nullptr;
}

bool WatchedGame::IsOnMap() {
    return Loaded() != nullptr && Loaded()->MapService().IsVisible();
}

bool WatchedGame::IsInTutorial() {
    return Loaded() != nullptr && Loaded()->Views().CarView().Mode() == SettingsMode::TUTORIAL;
}

template <class T>
std::vector<Node> WatchedGame::NodesWith() {
    std::vector<Node> found;
    for (const Node root : GetScene().Roots()) {
        // An inactive root is passed over with its whole subtree.
        if (!root.ActiveSelf()) continue;
        for (const Node node : root.Subtree(Among::Active)) {
            if (node.Peek<T>() != nullptr) found.push_back(node);
        }
    }
    return found;
}

std::vector<Node> WatchedGame::Controls() {
    return Tappable(NodesWith<Control>());
}

std::vector<Vec2> WatchedGame::MapObjects() {
    std::vector<Vec2> points;
    for (const Node node : NodesWith<InputButton>()) {
        // Map objects stand in the world, so their positions go through the camera before they are
        // held against the screen.
        const Vec2 point = GetRuntime().GetCamera().WorldToScreen(Vec2(node.Position()));
        if (Rect{{0, 0}, ScreenSize()}.Contains(point)) points.push_back(point);
    }
    return points;
}

Vec2 WatchedGame::PointOfLevel(int position) {
    const MapInfoProvider& map = Views().Get<MapScreen>().Provider();
    return GetRuntime().GetCamera().WorldToScreen(map.GetButtonPosition(position));
}

// Needs a running level, since Level() is dereferenced.
Vec2 WatchedGame::PointOfCell(Point cell) {
    return GetRuntime().GetCamera().WorldToScreen(Level()->View().PositionProvider().GetPosition(cell));
}

std::vector<Point> WatchedGame::OpenArrows() {
    const IPlayManager* const manager = Level() != nullptr ? Services().PlayService().Manager() : nullptr;
    // With no level, or while the input is switched off, a tap would send nothing, so no arrow is
    // open.
    if (manager == nullptr || manager->Input() == nullptr || !manager->Input()->Interactivity().Enabled()) return {};
    BoardControllerBase& board = Level()->Session().Controller();
    std::vector<Point> arrows = board.ArrowModule().Arrows();
    std::erase_if(arrows,
                  [&](Point cell) { return !board.IsTileEmpty(cell) || board.BlockedModule().IsBlocked(cell); });
    // An arrow under something that takes the touch is out of reach.
    std::vector<Vec2> points;
    points.reserve(arrows.size());
    for (const Point cell : arrows) points.push_back(PointOfCell(cell));
    // The answers come in the order of the points, so hits[i] belongs to arrows[i]; an empty node
    // means that nothing lies over the arrow.
    const std::vector<Node> hits = GetRuntime().GetInput().HitTest(points);
    // Closes the gaps in place: of arrows A, B and C with B covered, C moves to index 1 and the
    // list is cut to two.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        if (!hits[i]) arrows[kept++] = arrows[i];
    }
    arrows.resize(kept);
    return arrows;
}

void WatchedGame::Inspect(const StockLimits& limits) {
    // The message is not cleared, so each later call throws it again.
    if (!missing_.empty()) throw std::runtime_error(missing_);
    InspectTexts();
    if (Loaded() != nullptr) InspectStock(limits);
}

void WatchedGame::InspectTexts() {
    for (const Node node : NodesWith<Label>()) {
        const std::string& text = node.Peek<Label>()->Text();
        // A label that still reads like "{0} coins" has a placeholder that was not filled.
        if (Jastrel::Shared::Contains(text, "!(") || Jastrel::Shared::Contains(text, "{")) {
            throw std::runtime_error(fmt::format("{} reads \"{}\"", node.Path(), text));
        }
    }
}

void WatchedGame::InspectStock(const StockLimits& limits) {
    const GameState& state = ApplicationServices().GameStateService().GameState();
    const ILifeService& lives = Services().LifeService();
    ExpectWithin("coins", state.stats.coins, limits.coins);
    // Widened to 64 bits before adding, so a large `livesOverMax` cannot overflow. With 5 lives at
    // most and 1 over, 6 pass and 7 throw.
    ExpectWithin("lives", lives.Lifes(), std::int64_t{lives.MaxLifes()} + limits.livesOverMax);
    for (const auto& [type, boost] : state.boosts.boosts) ExpectWithin(EnumName(type), boost.quantity, limits.boosters);
}

std::string Belongings(const GameState& state) {
    std::string text =
        fmt::format("coins {}, scores {}", state.stats.coins, fmt::join(state.playerProgress.scores, " "));
    for (const auto& [type, boost] : state.boosts.boosts)
        text += fmt::format(", {} {}", EnumName(type), boost.quantity);
    return text;
}

// An unset variable gives nothing, while one set to a word such as "abc" throws, so a mistyped
// setting stops the run instead of being ignored.
std::optional<int> NumberFromEnvironment(const char* name) {
    const char* const text = std::getenv(name);
    if (text == nullptr) return std::nullopt;
    if (const std::optional<int> number = ParseInt(text)) return number;
    throw std::runtime_error(fmt::format("{} is no number", name));
}

}  // namespace Vantor
