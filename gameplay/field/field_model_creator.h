#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/field/field_model.h"

namespace Jastrel::Gameplay {

/// Makes the fields of one board and owns them until the game ends: rules and views go on reading a field after it
/// has left play.
class FieldModelCreator {
public:
    explicit FieldModelCreator(LifetimeRef boardLife) : boardLife_(std::move(boardLife)) {}

    FieldModel& Create(const FieldData& data, std::optional<DirectedPoint> startPointOverride = {});
    FieldModel& Create(const FieldMemento& memento, std::string asset);

    void OverrideAsset(FieldModel& field, std::string asset) { field.UpdateFlagsOnAssetChange(std::move(asset)); }

private:
    LifetimeRef boardLife_;
    std::vector<std::unique_ptr<FieldModel>> fields_;
};

}  // namespace Jastrel::Gameplay
