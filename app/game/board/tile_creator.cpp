/*
 * Takes nodes from the prefab pool, lays them under one background node and gives them back in
 * Destroy. Lay does the work for the background, frame and tile methods and records each node in
 * pieces_, which serves the return to the pool. Only AddTile also enters the node in
 * positionToObject_, the register that the lookups, ClearTile and RemoveTile use.
 */
#include "app/game/board/tile_creator.h"

#include <cmath>
#include <utility>

#include "app/assets/contracts/sort_order.h"
#include "app/assets/prefab_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/model/prefab_utils.h"

namespace Vantor {

TileCreator::TileCreator(PrefabService& prefabs, const SpriteService& sprites, const IPositionProvider& positions)
    : prefabs_(prefabs), sprites_(sprites), positions_(positions), background_(prefabs.New("Background")) {}

// The sprite may sit on a child named "Child" or on the piece's own node; the child wins where
// there is one.
Ref<SpriteRenderer> TileCreator::MainSprite(Node piece) {
    const Node child = piece.Find("Child");
    return (child ? child : piece).Get<SpriteRenderer>();
}

Node TileCreator::Lay(const Piece& piece, Point cell, float depth) {
    const Node node = prefabs_.GetActive(kPooledPrefab, piece.prefab, background_);
    pieces_.push_back(node);
    // Moves the piece from its cell's centre to the centre of its block. A span of (3, 2) gives
    // (2, -1) half fields, so the cell is the block's corner with the lowest x and the highest y;
    // a span of 1 gives no shift.
    const Vec2 shift = Vec2(piece.span.x - 1, 1 - piece.span.y) * (positions_.GetFieldSize() / 2);
    node.SetLocalPosition(Vec3(positions_.GetPosition(cell) + shift, depth));
    node.SetLocalScale(positions_.TileScale());

    // Its last board may have left it in the middle of a bounce, or lifted above a tutorial.
    for (const Ref<Drawable>& drawable : node.GetAllInChildren<Drawable>(Among::All)) {
        drawable->SetLayer(SortOrder::kDefaultLayer);
    }
    if (const Ref<SpriteRenderer> renderer = MainSprite(node)) {
        // Only a child's scale goes back to 1. The piece's own node has just been given the tile
        // scale, which this would overwrite.
        if (renderer->GetNode() != node) renderer->GetNode().SetLocalScale(1);
        if (!piece.sprite.empty()) renderer->SetSprite(sprites_.Get(piece.sprite));
        renderer->SetFlipX(piece.flipX);
        renderer->SetAlpha(1);
    }
    return node;
}

Node TileCreator::AddBackground(std::string_view spritePath, Point cell) {
    return Lay({PrefabUtils::kPrefabTile, spritePath}, cell, SortOrder::kBackground);
}

Node TileCreator::AddFrame(Point cell) {
    return Lay({PrefabUtils::kPrefabFrameRounded}, cell, SortOrder::kBackgroundFrame);
}

Node TileCreator::AddTile(std::string_view spritePath, Point cell, float depth) {
    return AddTile(Piece{PrefabUtils::kPrefabTile, spritePath}, cell, depth);
}

Node TileCreator::AddTile(const Piece& piece, Point cell, float depth) {
    // The existing piece comes back as it is, and the sprite, flip and span asked for are ignored.
    // To replace it, call ClearTile or RemoveTile first.
    if (const Node existing = GetTile(cell, depth)) return existing;
    return positionToObject_.emplace_back(Entry{cell, depth, Lay(piece, cell, depth)}).node;
}

// Callers work a row's depth out for themselves, and need not arrive at the same last bit.
bool TileCreator::Entry::IsAt(Point wantedCell, float wantedDepth) const {
    return cell == wantedCell && std::abs(depth - wantedDepth) < 1e-5F;
}

Node TileCreator::GetTile(Point cell, float depth) const {
    for (const Entry& entry : positionToObject_) {
        if (entry.IsAt(cell, depth)) return entry.node;
    }
    return {};
}

std::vector<Node> TileCreator::GetTiles(Point cell) const {
    std::vector<Node> tiles;
    for (const Entry& entry : positionToObject_) {
        // Compares the cell alone, so pieces at all depths are found, in the order they were
        // registered.
        if (entry.cell == cell) tiles.push_back(entry.node);
    }
    return tiles;
}

void TileCreator::ClearTile(Point cell, float depth) {
    // The hidden node stays in pieces_, so it returns to the pool with the rest in Destroy and not
    // here.
    if (const Node tile = GetTile(cell, depth)) tile.SetActive(false);
    RemoveTile(cell, depth);
}

void TileCreator::RemoveTile(Point cell, float depth) {
    std::erase_if(positionToObject_, [&](const Entry& entry) { return entry.IsAt(cell, depth); });
}

void TileCreator::Destroy() {
    positionToObject_.clear();
    for (const Node piece : std::exchange(pieces_, {})) {
        // A piece that has since been moved out from under the background is not returned. The
        // test needs background_, which is why that node is destroyed after the loop.
        if (piece.IsWithin(background_)) prefabs_.Return(piece);
    }
    background_.Destroy();
}

}  // namespace Vantor
