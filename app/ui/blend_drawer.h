#pragma once

#include "app/ui/contracts/i_view_tools.h"

namespace Engine {
class Image;
}

namespace Vantor {

class ICarViews;

class BlendDrawer final : public IBlendDrawer {
public:
    explicit BlendDrawer(ICarViews& views) : views_(views) {}

    void Draw(const std::vector<Point>& visibleTiles, IBoardView& boardView, float alpha) override;
    void Draw(Point tile, IBoardView& boardView, BlendDrawerSize size, float alpha) override;
    void Draw(BlendDrawerSize size, float alpha) override;
    void DrawBoard(Board& board, IBoardView& boardView, float alpha) override;
    void Undraw() override;

private:
    void DrawBlend(Vec2 fadeOrigin, BlendDrawerSize size, float alpha);
    void LiftCell(Point cell, IBoardView& boardView);
    void LiftSprites(Node node);

    ICarViews& views_;
    Ref<Image> image_;
    std::vector<std::function<void()>> undo_;
};

}  // namespace Vantor
