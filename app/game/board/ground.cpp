/*
 * Builds the flat layer of the board once from the level's field data. For each cell it lays a
 * floor tile and, at the board's edge, the frame parts that FrameParser names, then the markings,
 * then whatever the cell's goal needs. A goal's look is chosen by its type together with the
 * cell's target code, whose meaning differs from type to type. Floor and frame hang under one
 * container, while markings and goal tiles go directly through the tile creator at their own sort
 * depths.
 */
#include "app/game/board/ground.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/assets/background_renderer.h"
#include "app/assets/contracts/sort_order.h"
#include "app/assets/sprite_service.h"
#include "app/common/model/prefab_utils.h"
#include "app/common/model/sprite_utils.h"
#include "app/game/board/board_view.h"
#include "gameplay/board/rail_direction.h"
#include "gameplay/field/gameplay_car_config.h"
#include "gameplay/level/board_data.h"
#include "gameplay/rules/i_played_level.h"

namespace Vantor {
namespace {

/// Draws one cell of the level.
class CellGround {
public:
    // Keeps references to the view and the field data, so it is meant to live no longer than the
    // loop step that makes it.
    CellGround(BoardView& view, const FieldData& data)
        : view_(view),
          tiles_(view.TileCreator()),
          sprites_(view.Peers().sprites),
          data_(data),
          cell_(data.Position()),
          code_(data.tileData.target) {}

    void CreateBackground(Node container) const {
        tiles_.AddBackground(TileUtils::GetTileResource(cell_), cell_).SetParent(container);

        // Neighbours are judged by the controller's view of the board, so the controller must know
        // the level's shape before the ground is laid.
        const auto parts =
            FrameParser::Parse(cell_, [&](Point cell) { return view_.Controller().IsTileOutsideBoard(cell); });
        if (parts.empty()) return;
        const Node frame = tiles_.AddFrame(cell_);
        frame.SetParent(container);
        for (const Node part : frame.Children()) {
            // The frame prefab holds every part, and those not named are switched off. Names are
            // compared exactly, so renaming a child in the prefab hides it.
            part.SetActive(std::find(parts.begin(), parts.end(), part.Name()) != parts.end());
        }
    }

    void CreateMarkings() const {
        AddPointing(PrefabUtils::kArrow, data_.arrow, SortOrder::kArrow);
        AddPointing(PrefabUtils::kSign, data_.sign, SortOrder::kSign);
        const std::string stop = SpriteUtils::GetStopperSprite(static_cast<int>(data_.stop));
        // An empty sprite name means that the cell has no stop.
        if (!stop.empty()) tiles_.AddTile(stop, cell_, SortOrder::kStop);
    }

    void CreateTarget() const {
        const GameTarget* const goal = view_.Targets().TryGet(data_.tileData.objectId);
        // A cell that belongs to no known goal, or whose code is 0, gets nothing.
        if (goal == nullptr || code_ == 0) return;
        // Snow, grass and taxi patches all share this depth, which varies by row.
        const float rowDepth = SortOrder::SortVertically(SortOrder::kSnow, static_cast<float>(cell_.y));
        switch (goal->type) {
            using enum TargetType;
            case Snow:
            case Grass:
                if (code_ == 1) tiles_.AddTile(goal->view.groundAsset, cell_, rowDepth);
                break;
            case Taxi:
                if (code_ == 1) tiles_.AddTile({.prefab = goal->view.groundAsset}, cell_, rowDepth);
                break;
            case Chopper:
                // The landing spans two cells by two, so only the cell with code 1 draws it;
                // drawing it for other codes would stack copies.
                if (code_ == 1) AddChopperLanding();
                break;
            case Train:
            case Tram: AddTrack(PrefabUtils::kRailroad, sprites_.GetRailsSpritePath(code_)); break;
            case Rally:
            case Race: AddRoad(goal->type == Rally); break;
            case SmallPlane:
            case BigPlane: AddRunway(goal->type == BigPlane); break;
            default: break;
        }
    }

private:
    // NONE draws nothing, and RIGHT sets the mirror flag on its sprite.
    void AddPointing(std::string_view prefab, Direction direction, float depth) const {
        if (direction == Direction::NONE) return;
        tiles_.AddTile({prefab, sprites_.GetSpriteByDirection(direction, prefab), direction == Direction::RIGHT}, cell_,
                       depth);
    }

    void AddChopperLanding() const {
        tiles_.AddTile({.prefab = PrefabUtils::kPrefabTile, .sprite = SpriteUtils::kChopperLanding, .span = Vec2(2)},
                       cell_, SortOrder::kChopperLanding);
    }

    // The corners are drawn joining the left side.
    Node AddTrack(std::string_view prefab, std::string_view sprite) const {
        const auto shape = static_cast<RailDirection>(code_);
        // These two corners join the right side, so they are flipped.
        const bool mirrored = shape == RailDirection::BOTTOM_RIGHT || shape == RailDirection::RIGHT_TOP;
        return tiles_.AddTile({prefab, sprite, mirrored}, cell_, SortOrder::kRails);
    }

    void AddRoad(bool isRally) const {
        // Codes from the finish constant upwards are finishes, counted from 0, and all others are
        // track shapes. A rally has one finish; a race has as many as kRaceFinishes, so the
        // constant plus 1 picks its second picture.
        const int finish = code_ - GameplayCarConfig::kRallyraceFinishField;
        if (finish < 0 || finish >= (isRally ? 1 : std::ssize(SpriteUtils::kRaceFinishes))) {
            AddTrack(PrefabUtils::kRallyroad,
                     isRally ? sprites_.GetRallyRoadSpritePath(code_) : sprites_.GetRaceRoadSpritePath(code_));
            return;
        }
        // The direction's value is the index, so this order must follow the enum; a value past the
        // fifth entry makes at() throw.
        constexpr std::array kAngles{270.0F, 270.0F, 0.0F, 90.0F, 180.0F};  // by Direction value
        AddTrack(PrefabUtils::kRallyroad,
                 isRally ? GameplaySpriteUtils::kRallyFinish : SpriteUtils::kRaceFinishes[static_cast<size_t>(finish)])
            .SetRotation(kAngles.at(static_cast<size_t>(data_.tileData.runwayDirection)));
    }

    // Looks for the row that matches both direction and size. Only DOWN and RIGHT are listed, so a
    // runway with any other direction draws nothing.
    void AddRunway(bool isBig) const {
        static constexpr struct {
            Direction direction;
            bool isBig;
            const char* prefab;
            Vec2 span;
        } kRunways[] = {
            {Direction::DOWN, false, SpriteUtils::kSmallRunwayVertical, {1.0F, 0.2F}},
            {Direction::RIGHT, false, SpriteUtils::kSmallRunwayHorizontal, {0.1F, 1.0F}},
            {Direction::DOWN, true, SpriteUtils::kBigRunwayVertical, {2.0F, 0.1F}},
            {Direction::RIGHT, true, SpriteUtils::kBigRunwayHorizontal, {0.1F, 1.9F}},
        };
        for (const auto& runway : kRunways) {
            if (runway.direction != data_.tileData.runwayDirection || runway.isBig != isBig) continue;
            // The prefab's name carries length by width: a big runway with code 4 ends in
            // "_4x2.prefab", a small one in "_4x1.prefab".
            const std::string prefab = fmt::format("{}_{}x{}.prefab", runway.prefab, code_, isBig ? 2 : 1);
            tiles_.AddTile({.prefab = prefab, .span = runway.span}, cell_, SortOrder::kRails);
        }
    }

    BoardView& view_;
    TileCreator& tiles_;
    const SpriteService& sprites_;
    const FieldData& data_;
    Point cell_;
    int code_;  ///< what the cell is to its goal: a patch, a shape of track, a finish, a runway's length
};

}  // namespace

// Needs the board data, the targets and the controller in place, as every cell consults them.
void CreateGround(BoardView& view) {
    const Node container = view.Peers().backgrounds.CreateBackgroundObject();
    container.SetParent(view.TileCreator().GetBackground());
    for (const FieldData& data : view.Game().Board().boardData->fields) {
        const CellGround cell(view, data);
        cell.CreateBackground(container);
        cell.CreateMarkings();
        cell.CreateTarget();
    }
}

}  // namespace Vantor
