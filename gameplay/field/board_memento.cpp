/*
 * Copies a live board into plain values, with tiles and fields kept apart. Fields become a flat
 * list and tiles become columns indexed by x.
 */
#include "gameplay/field/board_memento.h"

#include "gameplay/field/board_model.h"

namespace Jastrel::Gameplay {
namespace {

// Copies only what the tile itself holds. The remaining members, such as the type and colour, keep
// their defaults, because the fields are saved separately.
FieldData ToCell(const TileModel& tile) {
    FieldData cell;
    cell.SetPosition(tile.Position());
    cell.tileData = {tile.Id(), tile.Target(), tile.RunwayDirection()};
    cell.arrow = tile.Arrow();
    cell.sign = tile.Sign();
    cell.stop = tile.Stop();
    cell.objectData.barrier = tile.Barrier();
    cell.objectData.direction = tile.Direction();
    cell.objectData.obstacle = tile.Obstacle();
    cell.accessible = tile.Accessible();
    return cell;
}

}  // namespace

BoardMemento BoardMemento::FromBoardModel(const BoardModel& model, const GameTargets& targets) {
    BoardMemento memento{.dimension = model.Dimension()};
    for (const FieldModel* field : model.GameFields()) {
        memento.fields.push_back(BuildFieldMemento(*field, targets));
    }
    memento.tiles.resize(static_cast<size_t>(memento.dimension.x));
    for (const auto& tile : model.GameTiles()) {
        // A barrier also blocks its tile but must be kept, so only a blocked tile with no barrier
        // counts as a hole.
        const bool isHole = tile->IsBlocked() && tile->Barrier() == 0;
        auto& column = memento.tiles[static_cast<size_t>(tile->Position().x)];
        // A hole still takes up an entry, so that later cells keep their y as index. This relies
        // on the tiles of a column arriving in ascending y.
        column.push_back(isHole ? std::nullopt : std::optional(ToCell(*tile)));
    }
    return memento;
}

// A field without a parent records its own position as the parent position. Hit points are filled
// in last, since ChooseHitPoints is called on the memento and needs it built.
FieldMemento BoardMemento::BuildFieldMemento(const FieldModel& field, const GameTargets& targets) {
    FieldMemento memento{
        .fieldId = FieldMemento::ChooseFieldId(field, targets),
        .customizationId = FieldMemento::ChooseCustomization(field),
        .position = field.Position(),
        .direction = field.Direction(),
        .originalPosition = field.StartPosition().position,
        .originalDirection = field.StartPosition().direction,
        .parentPosition = (field.Parent() != nullptr ? *field.Parent() : field).Position(),
        .statusFlags = FieldMemento::ChooseFlags(field),
        .color = field.Color(),
        .tarpColor = field.Tarpaulin(),
    };
    memento.hitPoints = memento.ChooseHitPoints(field);
    return memento;
}

}  // namespace Jastrel::Gameplay
