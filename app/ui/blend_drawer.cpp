/*
 * Dims the screen with one image and moves board sprites to the `Tutorial` layer so that they
 * stand out above it. Each `Draw` lifts what it needs, records how to reverse it in `undo_`, and
 * ends in `DrawBlend`, which sets the material and the covered height. `Undraw` replays the
 * records and hides the image, which is kept for the next drawing.
 */
#include "app/ui/blend_drawer.h"

#include <limits>

#include "app/assets/background_renderer.h"
#include "app/assets/prefab_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/common/model/sprite_utils.h"
#include "app/game/contracts/i_board_view.h"
#include "app/game/contracts/i_game.h"
#include "app/game/contracts/i_game_service.h"
#include "app/state/contracts/i_boards_data_service.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "gameplay/level/board.h"
#include "gameplay/rules/i_played_level.h"

namespace Vantor {

namespace {

constexpr float kMediumHeight = 0.875F;
// As a fade origin this puts the clear spot far off the screen, so the dimming is even.
constexpr float kNowhere = std::numeric_limits<float>::max();

}  // namespace

void BlendDrawer::Draw(const std::vector<Point>& visibleTiles, IBoardView& boardView, float alpha) {
    for (const Point cell : visibleTiles) {
        LiftCell(cell, boardView);
        const Node tile = boardView.TileCreator().AddBackground(TileUtils::GetTileResource(cell), cell);
        LiftSprites(tile);
        // Recorded after the layer resets from `LiftSprites`. Undo runs in the order of recording,
        // so the tile is back in `Default` before the pool gets it.
        undo_.emplace_back([this, tile] { views_.ApplicationServices().PrefabService().Return(tile); });
    }
    Draw(BlendDrawerSize::Full, alpha);
}

void BlendDrawer::Draw(Point tile, IBoardView& boardView, BlendDrawerSize size, float alpha) {
    DrawBlend(boardView.PositionProvider().GetPosition(tile), size, alpha);
}

void BlendDrawer::Draw(BlendDrawerSize size, float alpha) {
    DrawBlend(Vec2(kNowhere), size, alpha);
}

void BlendDrawer::DrawBoard(Board& board, IBoardView& boardView, float alpha) {
    IApplicationServices& services = views_.ApplicationServices();
    services.RendererBackground().SetSortingLayer(SortingLayer::Tutorial);
    const auto& data =
        board.GetBoardDataSafe([&](const Board& level) { return services.BoardsDataService().GetData(level.id); });
    // Without data no cell is lifted, but the background is, and the screen is still dimmed.
    if (data) {
        for (const FieldData& field : data->fields) LiftCell(field.Position(), boardView);
    }
    Draw(BlendDrawerSize::Full, alpha);
}

void BlendDrawer::Undraw() {
    // The list is emptied before it runs, so each record is used once. A cell drawn twice has two
    // sets of records, and both simply write `Default`.
    for (const auto& undo : std::exchange(undo_, {})) undo();
    views_.ApplicationServices().RendererBackground().SetSortingLayer(SortingLayer::Default);
    if (!image_) return;
    image_->GetNode().SetActive(false);
    // Drops the alpha of the last drawings. After a `Draw` at 0.3, another with `kKeepAlpha` stays
    // at 0.3, but one that follows `Undraw` starts from the image's own alpha.
    image_->OwnMaterial().SetFloat(MaterialProperty::kMaxAlpha, image_->Alpha());
}

void BlendDrawer::DrawBlend(Vec2 fadeOrigin, BlendDrawerSize size, float alpha) {
    // Made at the first drawing and reused from then on, so `Undraw` may be called before there is
    // an image.
    if (!image_) {
        const Node canvas = views_.Layers().GetPopupCanvas();
        image_ = views_.ApplicationServices().PrefabService().Get({"TutorialBlend"}, canvas).Require<Image>();
        image_->OwnMaterial().SetFloat(MaterialProperty::kMaxAlpha, image_->Alpha());
    }
    Material& material = image_->OwnMaterial();
    if (alpha != kKeepAlpha) material.SetFloat(MaterialProperty::kMaxAlpha, alpha);
    material.SetVector(MaterialProperty::kFadeOrigin, Vec4(fadeOrigin, 0, 0));
    // On a canvas 1600 units high, `Full` covers all 1600 and `Medium` the lower 1400.
    image_->GetNode().SetAnchors({0, 0}, {1, size == BlendDrawerSize::Full ? 1 : kMediumHeight});
    image_->GetNode().SetActive(true);
}

// Lifts both the sprites of the cell's tiles and the field model that stands on it. With no game,
// or no field there, the tiles alone are lifted.
void BlendDrawer::LiftCell(Point cell, IBoardView& boardView) {
    for (const Node tile : boardView.TileCreator().GetTiles(cell)) LiftSprites(tile);

    const auto game = views_.ApplicationServices().GameService().Game();
    FieldModel* const field = game ? game->Controller().GetField(cell) : nullptr;
    if (field == nullptr) return;
    field->ReplaceSortLayer(static_cast<int>(SortingLayer::Tutorial));
    // The pointer is a raw one into the game's model, so the undo is tied to the game's life and
    // does not touch the field once that has ended.
    undo_.emplace_back(
        game->Life().Guard([field] { field->ReplaceSortLayer(static_cast<int>(SortingLayer::Default)); }));
}

void BlendDrawer::LiftSprites(Node node) {
    for (const auto& renderer : node.GetAllInChildren<SpriteRenderer>()) {
        renderer->SetLayer(SortingLayer::Tutorial);
        undo_.emplace_back([renderer] {
            // The sprite may have been destroyed between the drawing and `Undraw`.
            if (renderer) renderer->SetLayer(SortingLayer::Default);
        });
    }
}

}  // namespace Vantor
