#pragma once

#include <string_view>
#include <vector>

#include "app/game/contracts/i_position_provider.h"
#include "app/game/contracts/i_tile_creator.h"
#include "engine/render/sprite_renderer.h"

namespace Vantor {

class PrefabService;
class SpriteService;

/// Lays the flat pieces of a board, and takes them away with it.
class TileCreator final : public ITileCreator {
public:
    struct Piece {
        std::string_view prefab;
        std::string_view sprite{};  ///< empty for the template's own
        bool flipX = false;
        Vec2 span{1};  ///< it is centred on a block of this many cells, and keeps its size
    };

    TileCreator(PrefabService& prefabs, const SpriteService& sprites, const IPositionProvider& positions);

    Node GetBackground() const override { return background_; }
    Node AddBackground(std::string_view spritePath, Point cell) override;
    Node GetTile(Point cell, float depth) const override;
    std::vector<Node> GetTiles(Point cell) const override;

    /// Unregistered, with all its parts showing.
    Node AddFrame(Point cell);
    /// These two register the piece. Where there is one at that depth already, they give that one.
    Node AddTile(std::string_view spritePath, Point cell, float depth);
    Node AddTile(const Piece& piece, Point cell, float depth);
    /// Hides the registered piece, if there is one, and forgets it.
    void ClearTile(Point cell, float depth);
    /// Only forgets it.
    void RemoveTile(Point cell, float depth);

    /// The renderer of a piece's sprite.
    static Ref<SpriteRenderer> MainSprite(Node piece);

    void Destroy();

private:
    struct Entry {
        Point cell;
        float depth = 0;
        Node node;

        bool IsAt(Point wantedCell, float wantedDepth) const;
    };

    Node Lay(const Piece& piece, Point cell, float depth);

    PrefabService& prefabs_;
    const SpriteService& sprites_;
    const IPositionProvider& positions_;
    Node background_;
    std::vector<Node> pieces_;
    std::vector<Entry> positionToObject_;
};

}  // namespace Vantor
