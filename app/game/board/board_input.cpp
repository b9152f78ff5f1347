/*
 * Converts between screen, world and cell positions, and feeds the player's pointer to the game.
 * On every update `HumanInput` polls `BoardPointer` for steps in world space, finds the cell with
 * `PositionProvider`, and passes it to the session, which decides what the input means. Boost
 * clicks pass the same `Enabled` check as board input.
 */
#include "app/game/board/board_input.h"

#include <algorithm>
#include <cmath>

#include "app/foundation/event_service.h"
#include "app/foundation/platforms.h"
#include "app/foundation/rx_service.h"
#include "app/game/contracts/i_board_view.h"
#include "app/play/contracts/i_boost_service.h"
#include "gameplay/setup/game_session.h"

namespace Vantor {

// The stored corner is the centre of cell (0, 0), not the board's outer edge: with 7 columns it
// lies 3 cells left of the middle, (7 - 1) / 2.
PositionProvider::PositionProvider(Rect viewRect, Point dimension)
    : fieldSize_(std::min(viewRect.Size().x, viewRect.Size().y) / kGridSize),
      topLeftCorner_(viewRect.Center() - WorldStep(dimension - Point{1, 1}) * (fieldSize_ / 2)) {}

// Returns a square of `kGridSize` cells a side, so that the constructor's division gives back the
// fitted cell size. A 9 by 9 board needs 9.8 by 10 cells; an area of 9.8 by 20 then gives cells of
// size 1. Boards under 7 cells are sized as if they had 7.
Rect PositionProvider::FitWithKerb(Rect area, Point dimension) {
    constexpr int kFewestCells = 7;
    constexpr Vec2 kSurround{0.8F, 1.0F};  // cells, both sides together
    const Vec2 cells = Vec2(std::max(dimension.x, kFewestCells), std::max(dimension.y, kFewestCells)) + kSurround;
    const Vec2 fitting = area.Size() / cells;
    const Vec2 half(std::min(fitting.x, fitting.y) * kGridSize / 2);
    return {area.Center() - half, area.Center() + half};
}

Vec2 PositionProvider::GetPosition(Point cell) const {
    return topLeftCorner_ + WorldStep(cell) * fieldSize_;
}

Point PositionProvider::GetGridPosition(Vec2 position) const {
    const Vec2 cells = Vec2(position.x - topLeftCorner_.x, topLeftCorner_.y - position.y) / fieldSize_;
    // Half a cell of margin belongs to the first row and column: -0.3 rounds to 0, while -0.6 is
    // off the board. Nothing limits the far edges, so a result can lie beyond the last cell.
    if (cells.x < -0.5F || cells.y < -0.5F) return {-1, -1};
    return {static_cast<int>(std::nearbyint(cells.x)), static_cast<int>(std::nearbyint(cells.y))};
}

// Needs at least one field. Three fields use index 1 twice, the middle one; four use 1 and 2, and
// the result falls between them.
Vec2 PositionProvider::GetMatchCenter(const FieldList& fields) const {
    const Point before = fields.at((fields.size() - 1) / 2)->Position();
    const Point after = fields.at(fields.size() / 2)->Position();
    return (GetPosition(before) + GetPosition(after)) / 2.0F;
}

std::vector<BoardPointer::Step> BoardPointer::Poll() {
    Input& input = runtime_.GetInput();
    const Input::Pointer& pointer = input.GetPointer();
    // Updated before the early return, so that movement is measured from the previous poll even
    // when that one gave no steps.
    const bool moved = std::exchange(lastPosition_, pointer.position) != pointer.position;
    if (!(pointer.held || pointer.wentUp) || pointer.cancelled || input.IsPointerOverUi()) return {};
    const bool isTouch = Platforms::IsMobile(runtime_.Platform().Device().Facts().platform);
    return isTouch ? ReadTouch(pointer, moved) : ReadMouse(pointer);
}

// A quick tap goes down and up within one frame, and must count all the same.
std::vector<BoardPointer::Step> BoardPointer::ReadTouch(const Input::Pointer& finger, bool moved) const {
    std::vector<Step> steps;
    if (finger.wentDown) steps.push_back(At(InputState::Hit, finger.pressPosition));
    if (!finger.held) {
        steps.push_back(At(InputState::Release, finger.position));
    } else if (moved && !finger.wentDown) {
        steps.push_back(At(InputState::Move, finger.position));
    }
    return steps;
}

// Unlike a finger, a held mouse gives a `Move` on each poll, even when it has not moved.
std::vector<BoardPointer::Step> BoardPointer::ReadMouse(const Input::Pointer& mouse) const {
    if (mouse.wentDown) return {At(InputState::Hit, mouse.position)};
    return {At(mouse.wentUp ? InputState::Release : InputState::Move, mouse.position)};
}

BoardPointer::Step BoardPointer::At(InputState state, Vec2 screenPoint) const {
    return {state, runtime_.GetCamera().ScreenToWorld(screenPoint)};
}

HumanInput::HumanInput(Peers peers, IGame& game, IGameHud& hud)
    : peers_(peers), game_(game), hud_(hud), pointer_(peers.runtime), listening_(game.Life()) {
    peers.rx.Update(listening_, [this](std::int64_t) {
        for (const auto& [state, position] : pointer_.Poll()) OnInput(state, position);
    });
    hud.BoostPanel().AddInteractiveCheck(game.Life(), [this] { return Enabled(); });
    hud.BoostPanel().OnClicked().Subscribe(listening_, [this](BoostType type, int quantity) {
        if (Enabled()) peers_.boosts->BoostClicked(type, quantity);
    });
}

bool HumanInput::Enabled() const {
    return game_.Session().AcceptsTaps() && hud_.RibbonPanel().Animator().IsEnabled();
}

void HumanInput::OnInput(InputState state, Vec2 position) {
    // Checked for each step, because an earlier step of the same poll may have changed the answer.
    if (!listening_.Alive() || !Enabled()) return;
    const Point cell = game_.View().PositionProvider().GetGridPosition(position);
    const std::optional<PlayerInputType> type = game_.Session().OnInput(state, cell);
    // Moves and releases reach the session too, but only a hit that it recognised is announced.
    if (type && state == InputState::Hit) peers_.events.PlayerInput(*type, cell);
}

}  // namespace Vantor
