#pragma once

// Where the board lies on the screen, and the taps that the player makes there.

#include <vector>

#include "app/common/contracts/service_slots.h"
#include "app/game/contracts/i_game.h"
#include "app/game/contracts/i_game_hud.h"
#include "app/game/contracts/i_interactivity.h"
#include "app/game/contracts/i_position_provider.h"
#include "engine/runtime/runtime.h"
#include "gameplay/phases/input_state.h"

namespace Vantor {

class IBoostService;
class EventService;
class RxService;

/// Centres a board in a square of nine cells a side, which is centred in `viewRect` and as large as fits.
class PositionProvider final : public IPositionProvider {
public:
    static constexpr int kGridSize = 9;
    static constexpr float kTileSize = 102;
    static constexpr float kPixelPerUnit = 100;

    PositionProvider(Rect viewRect, Point dimension);

    /// The view rectangle with which the board, kerb and shadow included, fills `area`. Boards of fewer than seven
    /// cells a side are not enlarged any further.
    static Rect FitWithKerb(Rect area, Point dimension);

    Vec2 GetPosition(Point cell) const override;
    Point GetGridPosition(Vec2 position) const override;
    Vec2 GetMatchCenter(const FieldList& fields) const override;
    float GetFieldSize() const override { return fieldSize_; }
    float GetTileScale() const override { return fieldSize_ / kTileSize * kPixelPerUnit; }

private:
    float fieldSize_;
    Vec2 topLeftCorner_;  ///< the centre of cell (0, 0)
};

/// From cells, whose y grows downwards, to the world.
inline Vec2 WorldStep(Point cells) {
    return Vec2(cells.x, -cells.y);
}

/// The finger on a phone and the left mouse button elsewhere, as the board feels them: never through a canvas.
class BoardPointer {
public:
    struct Step {
        InputState state;
        Vec2 position;  ///< in the world
    };

    explicit BoardPointer(Runtime& runtime) : runtime_(runtime) {}

    /// What happened in this frame. Call it once in each.
    std::vector<Step> Poll();

private:
    std::vector<Step> ReadTouch(const Input::Pointer& finger, bool moved) const;
    std::vector<Step> ReadMouse(const Input::Pointer& mouse) const;
    Step At(InputState state, Vec2 screenPoint) const;

    Runtime& runtime_;
    Vec2 lastPosition_{0};
};

/// Passes on the player's taps on the board and on the boosters. One that comes while the board is busy is lost.
class HumanInput final : public IGameInput, private IInteractivity {
public:
    /// The boosters are made after the level's services.
    struct Peers {
        Runtime& runtime;
        RxService& rx;
        EventService& events;
        Late<IBoostService> boosts;
    };

    HumanInput(Peers peers, IGame& game, IGameHud& hud);

    const IInteractivity& Interactivity() const override { return *this; }
    void Destroy() override { listening_.End(); }

private:
    bool Enabled() const override;
    void OnInput(InputState state, Vec2 position);

    Peers peers_;
    IGame& game_;
    IGameHud& hud_;
    BoardPointer pointer_;
    Lifetime listening_;
};

}  // namespace Vantor
