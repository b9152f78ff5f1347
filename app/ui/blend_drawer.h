#pragma once

#include <functional>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "engine/scene/node.h"

namespace Engine {
class Image;
}

namespace Jastrel::Gameplay {
struct Board;
}

namespace Vantor {

class IBoardView;
class ICarViews;

/// `Medium` leaves the top eighth of the screen clear.
enum class BlendDrawerSize { Medium, Full };

/// Dims the screen and lifts cells of the board above the dimming. It takes no taps. Drawings add up until `Undraw`.
class BlendDrawer final {
public:
    /// An alpha that leaves the dimming as dark as it is.
    static constexpr float kKeepAlpha = -1;

    explicit BlendDrawer(ICarViews& views) : views_(views) {}

    void Draw(const std::vector<Point>& visibleTiles, IBoardView& boardView, float alpha = kKeepAlpha);
    /// With a clear spot around one cell.
    void Draw(Point tile, IBoardView& boardView, BlendDrawerSize size, float alpha = kKeepAlpha);
    void Draw(BlendDrawerSize size, float alpha = kKeepAlpha);
    /// Lifts the whole board and its background.
    void DrawBoard(Board& board, IBoardView& boardView, float alpha = kKeepAlpha);
    void Undraw();

private:
    void DrawBlend(Vec2 fadeOrigin, BlendDrawerSize size, float alpha);
    void LiftCell(Point cell, IBoardView& boardView);
    void LiftSprites(Node node);

    ICarViews& views_;
    Ref<Image> image_;
    std::vector<std::function<void()>> undo_;
};

}  // namespace Vantor
