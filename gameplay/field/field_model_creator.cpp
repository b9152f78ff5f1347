/*
 * Builds each field on the heap under the board's lifetime and appends it to one list, so
 * references handed out stay valid when the list reallocates.
 */
#include "gameplay/field/field_model_creator.h"

namespace Jastrel::Gameplay {

FieldModel& FieldModelCreator::Create(const FieldData& data, std::optional<DirectedPoint> startPointOverride) {
    return *fields_.emplace_back(std::make_unique<FieldModel>(boardLife_, data, startPointOverride));
}

FieldModel& FieldModelCreator::Create(const FieldMemento& memento, std::string asset) {
    return *fields_.emplace_back(std::make_unique<FieldModel>(boardLife_, memento, std::move(asset)));
}

}  // namespace Jastrel::Gameplay
