/*
 * Keeps the tiles' links to their fields up to date and answers questions about arrows and the
 * board's outline. Arrow cells and the outline are worked out once, in the constructors, so the
 * model's tiles must be in place before these modules are built.
 */
#include "gameplay/board/modules.h"

#include <algorithm>

namespace Jastrel::Gameplay {

void HolderModule::SetFieldOnGrid(FieldModel& field) {
    if (TileModel* tile = model_.GetTile(field.Position())) {
        tile->SetModel(&field);
    }
}

void HolderModule::RemoveFieldOnGrid(FieldModel& field) {
    // Clears the link only if it is still this field's, so a field that has since taken the tile
    // stays.
    if (TileModel* tile = model_.GetTile(field.Position()); tile != nullptr && tile->Model() == &field) {
        tile->SetModel(nullptr);
    }
}

// The field must already have its new position. The old tile is cleared first, so a field whose
// position did not change is still linked afterwards.
void HolderModule::UpdateFieldPosition(FieldModel& field, Point lastPosition) {
    if (!model_.Contains(field.Position())) {
        return;
    }
    if (TileModel* last = model_.GetTile(lastPosition)) {
        last->SetModel(nullptr);
    }
    SetFieldOnGrid(field);
}

ArrowModule::ArrowModule(const BoardModel& model) : model_(model) {
    for (const auto& tile : model.GameTiles()) {
        if (tile->Arrow() != Direction::NONE) {
            arrows_.push_back(tile->Position());
        }
    }
}

Direction ArrowModule::GetDirection(Point position) const {
    const TileModel* tile = model_.GetTile(position);
    return tile != nullptr ? tile->Arrow() : Direction::NONE;
}

bool ArrowModule::IsAnyEmpty() const {
    return std::any_of(arrows_.begin(), arrows_.end(), [this](Point cell) { return model_.GetTile(cell)->IsEmpty(); });
}

// Floods the holes from the grid's rim inwards.
BoundsModule::BoundsModule(const BoardModel& model) : model_(model), outOfBounds_(model.GameTiles().size()) {
    const Point size = model.Dimension();
    std::vector<Point> pending;
    for (int x = 0; x < size.x; ++x) {
        pending.insert(pending.end(), {{x, 0}, {x, size.y - 1}});
    }
    for (int y = 0; y < size.y; ++y) {
        pending.insert(pending.end(), {{0, y}, {size.x - 1, y}});
    }
    while (!pending.empty()) {
        const Point cell = pending.back();
        pending.pop_back();
        // Skipping marked cells ends the flood. A hole enclosed by accessible cells is never
        // reached and stays in bounds.
        if (!IsOutOfBounds(cell) && !model.GetTile(cell)->Accessible()) {
            outOfBounds_[model.IndexOf(cell)] = true;
            const auto around = CellsAround(cell);
            pending.insert(pending.end(), around.begin(), around.end());
        }
    }
}

}  // namespace Jastrel::Gameplay
