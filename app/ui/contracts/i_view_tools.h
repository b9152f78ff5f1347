#pragma once

#include <string_view>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "engine/scene/node.h"

namespace Jastrel::Gameplay {
struct Board;
}

namespace Vantor {

class IBoardView;

/// `Medium` leaves the top eighth of the screen clear.
enum class BlendDrawerSize { Medium, Full };

/// Dims the screen and lifts cells of the board above the dimming. It takes no taps. Drawings add up until `Undraw`.
class IBlendDrawer {
public:
    /// An alpha that leaves the dimming as dark as it is.
    static constexpr float kKeepAlpha = -1;

    virtual ~IBlendDrawer() = default;

    virtual void Draw(const std::vector<Point>& visibleTiles, IBoardView& boardView, float alpha = kKeepAlpha) = 0;
    /// With a clear spot around one cell.
    virtual void Draw(Point tile, IBoardView& boardView, BlendDrawerSize size, float alpha = kKeepAlpha) = 0;
    virtual void Draw(BlendDrawerSize size, float alpha = kKeepAlpha) = 0;
    /// Lifts the whole board and its background.
    virtual void DrawBoard(Board& board, IBoardView& boardView, float alpha = kKeepAlpha) = 0;
    virtual void Undraw() = 0;
};

/// The pointing hand. Rotations are Euler angles in degrees.
class IHandDrawer {
public:
    static constexpr int kDefaultSortingOrder = 3;

    virtual ~IHandDrawer() = default;

    /// Mirrored on the right half of the board.
    virtual void Draw(Point position, IBoardView& boardView, Vec3 rotation = Vec3(0),
                      int sortingOrder = kDefaultSortingOrder) = 0;
    virtual void Draw(Vec2 worldPosition, bool shouldFlip, Vec3 rotation = Vec3(0),
                      int sortingOrder = kDefaultSortingOrder) = 0;
    /// A few words on what the drawn hand shows, beside the hand and clear of `pointedAt`, the world's box of what
    /// it shows; they go with the hand.
    virtual void Say(std::string_view text, Rect pointedAt) = 0;
    /// Also drops every handler of `OnHandTouched`.
    virtual void Undraw() = 0;

    /// Empty until it is first drawn.
    virtual Node GO() const = 0;
    /// The box that the drawn hand covers at any moment of its tap.
    virtual Rect Reach() const = 0;
    bool Active() const { return GO().ActiveInHierarchy(); }

    /// Raised each time the fingertip comes down.
    virtual Event<>& OnHandTouched() = 0;
};

}  // namespace Vantor
