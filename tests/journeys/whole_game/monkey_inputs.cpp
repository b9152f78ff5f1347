/*
 * Carries out the inputs that Monkey::Act draws. Each one that needs a target looks for it first
 * and returns false before it has touched anything if there is none, so that Act can draw another;
 * the rest always return true. Some leave traces for later: the clock, the network and the store's
 * answers stay as they were set, TapArrow uses up the taps that LearnSolutions stored, and
 * CloseWindow and Relaunch put a new game in place of the old one.
 */
#include <fmt/format.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/app_state_service.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_purchases.h"
#include "app/state/contracts/i_game_state_service.h"
#include "gameplay/rules/board_controller_base.h"
#include "tests/journeys/whole_game/monkey.h"

namespace Vantor {
namespace {

using EventType = InputEvent::Type;

constexpr double kMinute = 60;
// The key under which the local store keeps a transaction that was paid and not yet finished.
constexpr std::string_view kUnfinishedPaymentKey = "ZEBStoreUnfinished_";
constexpr double kStoreAnswerSeconds[] = {0, 2, 3600};
// Five seconds, 4 and 31 minutes, 25 hours and 40 days.
constexpr double kJumpSeconds[] = {5, 4 * kMinute, 31 * kMinute, 25 * 60 * kMinute, 40 * 24 * 60 * kMinute};

}  // namespace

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
    // The two draws are independent, so the same control may come twice, as a double tap.
    for (const Node control : {AnyOf(controls), AnyOf(controls)}) {
        Note("tap, in one frame, " + control.Path());
        for (const EventType type : {EventType::PointerDown, EventType::PointerUp}) {
            // Only queued here: no frame is stepped until all four events are posted.
            game_->Platform().Window().Post({.type = type, .position = game_->ScreenPointOf(control)});
        }
    }
    game_->Step();
    return true;
}

bool Monkey::TapArrow() {
    const std::vector<Point> arrows = game_->OpenArrows();
    if (arrows.empty()) return false;
    // The stored tap is followed only while its arrow is open; otherwise any open arrow will do.
    const bool knowsBetter =
        !winningTaps_.empty() && std::find(arrows.begin(), arrows.end(), winningTaps_.front()) != arrows.end();
    const Point arrow = knowsBetter && !OneIn(100) ? winningTaps_.front() : AnyOf(arrows);
    const int moves = game_->Moves();
    Tap(fmt::format("arrow {},{}", arrow.x, arrow.y), game_->PointOfCell(arrow));
    // A tap that sent no car leaves the list as it is, so the same arrow is tried again.
    if (game_->Moves() > moves && !winningTaps_.empty()) winningTaps_.pop_front();
    return true;
}

// In every frame, whether or not the board is ready.
bool Monkey::DrumOnArrows() {
    if (game_->Level() == nullptr || game_->HasPopup()) return false;
    // A copy taken once, as the level may end during the loop. It holds the board's arrows whether
    // open or not, unlike the list that TapArrow chooses from.
    const std::vector<Point> arrows = game_->Level()->Controller().ArrowModule().Arrows();
    // Below(12) gives 0 to 11 and the loop includes zero, so 1 to 12 taps; each may end the level,
    // hence the check before the next.
    for (int taps = Below(12); taps >= 0 && game_->Level() != nullptr; --taps) {
        Tap("in haste", game_->PointOfCell(AnyOf(arrows)));
    }
    return true;
}

bool Monkey::PlayOn() {
    if (game_->OpenArrows().empty()) return false;
    if (!OneIn(5)) game_->Platform().Clock().SetFrameSeconds(0.25F);
    for (int turns = Below(300); turns > 0 && game_->Level() != nullptr && !game_->HasPopup(); --turns) {
        // With no arrow open a frame passes instead, so that the board can move on; such a frame
        // also uses up a turn.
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

// The store answers at once, soon or only after a restart, and may decline; the taps that follow find the packs.
bool Monkey::GoShopping() {
    if (game_->Loaded() == nullptr || !game_->IsOnMap() || game_->HasPopup()) return false;
    const Node shop = game_->Find("BottomBar/ShopButton");
    if (!shop || !game_->CanTap(shop)) return false;
    ZPurchases& store = game_->Services().Framework().Purchases();
    const double delay = AnyOf(kStoreAnswerSeconds);
    const bool declines = OneIn(4);
    Note(fmt::format("the store answers in {} s{}", delay, declines ? " and declines" : ""));
    // Set before the shop is opened, and kept for later purchases until the next visit; an empty
    // failure clears a former decline.
    store.SimulateDelay(delay);
    store.SimulateFailure(declines ? std::optional(PurchaseFailureType::PaymentDeclined) : std::nullopt);
    Tap("the shop", game_->ScreenPointOf(shop));
    return true;
}

bool Monkey::GoToNextLevel() {
    if (!game_->IsOnMap() || game_->HasPopup()) return false;
    const Vec2 button = game_->PointOfLevel(game_->NextLevel());
    const Vec2 middle = game_->ScreenSize() / 2.0F;
    const float off = button.y - middle.y;
    // Drags only if the button is more than a quarter of the screen's height from the middle, and
    // by half a screen at most. At a height of 960 the limit is 240: a button at y = 1100 is 620
    // off, which is clamped to 480.
    if (std::abs(off) > 0.5F * middle.y) {
        Note("drag towards the next level");
        game_->DragAt(middle, middle - Vec2(0, std::clamp(off, -middle.y, middle.y)), 4);
    }
    // The point is asked for again, because the drag has moved the map.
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
    // The interruption falls between press and release, and LoseFocus may even tap a control
    // meanwhile.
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
    // Noted before the jump, so that FindWayToPlay can return to the latest time if the clock is
    // now turned back.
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
    // Both settings outlast this input; FindWayToPlay restores the network and sets the latency to
    // zero.
    game_->Platform().Device().network = lost ? Reachability::NotReachable : Reachability::LocalNetwork;
    game_->Platform().Http().SetLatency(latency);
    return true;
}

bool Monkey::Resize() {
    // Gives 1/2, 1, 3/2 or 2 times the size at launch: 540x960 becomes 270x480 up to 1080x1920. As
    // screen_ itself stays unchanged, repeated resizes do not add up.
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
    // A pointer, because it must be turned to the new game's service after the launch.
    IGameStateService* states = &game_->Services().GameStateService();
    std::string before;
    // Taken as the game quits rather than now, since the frame that handles the event may still
    // change what the player has.
    game_->Services().AppStateService().OnQuit().Subscribe(game_->Services().Life(),
                                                           [&] { before = Belongings(states->GameState()); });
    game_->Step();
    // A payment that the store has taken and not yet answered is handed over at the next start, as it should be.
    const std::vector<std::string> keys = game_->Platform().Store().Keys();
    const bool paidAndPending = std::any_of(
        keys.begin(), keys.end(), [](const std::string& key) { return key.starts_with(kUnfinishedPaymentKey); });

    // Destroys the old game, so its belongings and its store's keys had to be read before this.
    Launch();
    states = &game_->Services().GameStateService();
    game_->WaitUntil([&] { return states->HasGameState(); }, "the saved state");
    if (const std::string after = Belongings(states->GameState()); after != before && !paidAndPending) {
        throw std::runtime_error(fmt::format("The player left with {}\nand came back to {}", before, after));
    }
    return true;
}

// Unlike CloseWindow, posts no Quit event and compares nothing: the old game is dropped as it
// stands.
bool Monkey::Relaunch() {
    Note("relaunch");
    Launch();
    return true;
}

}  // namespace Vantor
