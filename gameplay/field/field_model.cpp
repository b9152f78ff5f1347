/*
 * Keeps the state of one field on the board and reports changes to it. A field is built from level
 * data or from a snapshot; afterwards its setters store the new value before they report it, first
 * to the observer if there is one and then through an event. Some changes also pass through a
 * single replaceable handler: a colour change is announced after its handler is done, an
 * asynchronous move goes to its handler alone, and a hit is left entirely to one.
 */
#include "gameplay/field/field_model.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "gameplay/field/field_memento.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/field/i_field_observer.h"
#include "gameplay/level/field_data.h"

namespace Jastrel::Gameplay {
namespace {

// The reverse of the flags a snapshot is saved with. Random colour and direction have no bit
// there, so a rebuilt field does not get them back.
constexpr std::pair<int, CarStateTypes> kStateOfFlag[] = {
    {FieldStateFlags::kHat, CarStateTypes::HAT},
    {FieldStateFlags::kSleep, CarStateTypes::SLEEP},
    {FieldStateFlags::kTarpaulin, CarStateTypes::TARPAULIN},
    {FieldStateFlags::kTarred, CarStateTypes::TARRED},
    {FieldStateFlags::kBlocked, CarStateTypes::BLOCKED},
};

CarStateTypes ParseState(const std::string& name, Point cell) {
    const auto state = ParseEnum<CarStateTypes>(name);
    if (!state) {
        throw std::invalid_argument(fmt::format("Cell {}_{}: \"{}\" is not a status", cell.x, cell.y, name));
    }
    return *state;
}

}  // namespace

// Without a given start, the field starts where it stands. `start_` reads `position_` and
// `direction_`, so both must be declared before it in the class, as members are initialized in
// order of declaration.
FieldModel::FieldModel(LifetimeRef life, const FieldData& data, std::optional<DirectedPoint> start)
    : id_(data.objectData.objectId),
      type_(data.type),
      position_(data.Position()),
      direction_(data.objectData.direction),
      color_(data.objectData.color),
      tarpaulin_(data.objectData.tarpaulin),
      start_(start.value_or(DirectedPoint{position_, direction_})),
      target_(data.objectData.target),
      stackedCones_(data.objectData.stake),
      block_(data.objectData.block),
      obstaclePoints_(data.objectData.obstacle),
      pole_(data.objectData.pole),
      customizationId_(data.wagonCustomizationId),
      life_(std::move(life)) {
    for (const std::string& name : data.objectData.status) {
        states_ |= Bit(ParseState(name, position_));
    }
    // The colour must be settled first, because the traits are worked out from the asset and the
    // colour together.
    TakeColorFromCarId();
    UpdateFlagsOnAssetChange(data.asset);
    // Has to follow the asset update, which replaces all the traits at once. A customization
    // number other than 0 makes the field a wagon even if its asset does not.
    traits_.wagon = traits_.wagon || customizationId_ != 0;
    traits_.barrier = data.IsBarrierBase();
}

// The snapshot's single `hitPoints` goes to the counter that its kind and flags select, and the
// others start at 0: a silo with 3 gets 3 obstacle points and no cones. Throws for a kind that
// cannot be made again.
FieldModel::FieldModel(LifetimeRef life, const FieldMemento& memento, std::string asset)
    : id_(memento.GetLegacyId()),
      type_(memento.ResolveFieldType()),
      position_(memento.position),
      direction_(memento.direction),
      color_(memento.color),
      tarpaulin_(memento.tarpColor),
      start_{memento.originalPosition, memento.originalDirection},
      target_(memento.IsHittableTarget() ? memento.hitPoints : 0),
      stackedCones_(memento.IsRoadCone() ? memento.hitPoints : 0),
      block_(memento.IsBlockedCar() ? memento.hitPoints : 0),
      obstaclePoints_(memento.IsSiloOrFountain() ? memento.hitPoints : 0),
      pole_(memento.AsLegacyPoleValue()),
      customizationId_(memento.customizationId),
      life_(std::move(life)) {
    for (const auto& [flag, state] : kStateOfFlag) {
        if ((memento.statusFlags & flag) != 0) {
            states_ |= Bit(state);
        }
    }
    TakeColorFromCarId();
    UpdateFlagsOnAssetChange(std::move(asset));

    // For these traits the kind has the last word over the asset, so they are set after it is
    // read. Traits not listed, such as those of poles, stay as the asset gave them.
    const FieldId kind = memento.fieldId;
    traits_.barrier = kind == FieldId::BarrierBase;
    traits_.smog = kind == FieldId::Smog;
    traits_.silo = kind == FieldId::Silo;
    traits_.fountainH = kind == FieldId::FountainHorizontal;
    traits_.fountainV = kind == FieldId::FountainVertical;
    traits_.smallPlane = kind == FieldId::SmallPlane;
    traits_.bigPlane = kind == FieldId::BigPlane;
    traits_.chopper = kind == FieldId::Chopper;
    traits_.wagon = kind == FieldId::Wagon;
}

// Fills in a colour only for a car that has none; a colour given explicitly is kept, and an id
// without a known car leaves it at None.
void FieldModel::TakeColorFromCarId() {
    if (type_ != FieldType::Car || color_ != FieldColor::None) {
        return;
    }
    if (const Car* car = GameplayPrefabUtils::Car(id_)) {
        color_ = car->color;
    }
}

void FieldModel::UpdateFlagsOnAssetChange(std::string asset) {
    asset_ = std::move(asset);
    traits_ = AssetTraits::Of(asset_, color_);
}

std::string FieldModel::ColorAsText() const {
    return GamePlayCarColorTypes::AsText(color_);
}

std::vector<CarStateTypes> FieldModel::States() const {
    std::vector<CarStateTypes> states;
    // Each state is a bit at the position of its enum value. The loop ends once no higher bit is
    // left, so bits 1 and 4 give those two states in ascending order, and no bits give an empty
    // list.
    for (unsigned value = 0; states_ >> value != 0; ++value) {
        if (const auto state = static_cast<CarStateTypes>(value); HasState(state)) {
            states.push_back(state);
        }
    }
    return states;
}

std::string FieldModel::ToString() const {
    return fmt::format("Position:({}, {}), Id:{}, Target:{}", position_.x, position_.y, id_, target_);
}

bool FieldModel::IsFieldCar(const FieldModel* field) {
    return field != nullptr && field->HasType(FieldType::Car);
}

bool FieldModel::IsFieldSmog(const FieldModel* field) {
    return field != nullptr && field->HasType(FieldType::Blocker) && field->IsSmog();
}

bool FieldModel::IsFieldStake(const FieldModel* field) {
    return field != nullptr && field->HasType(FieldType::Blocker) && field->Stake() > 0;
}

// Does not compare the positions, so a move to the same cell is reported as well.
void FieldModel::ReplacePosition(Point position) {
    const Point previous = std::exchange(position_, position);
    if (observer_ != nullptr) {
        observer_->PositionChanged(*this, previous, position);
    }
    positionChanged_.Invoke(previous, position);
}

// Neither the observer nor `positionChanged_` hears of this move; the handler is the only one
// told. Without a handler the task just ends, with the new position stored.
Task<> FieldModel::ReplacePositionAsync(Point position) {
    const Point previous = std::exchange(position_, position);
    if (const auto handler = positionChangedAsync_.Get()) {
        co_await handler(previous, position);
    }
}

void FieldModel::ReplaceDirection(Gameplay::Direction direction) {
    const auto previous = std::exchange(direction_, direction);
    if (observer_ != nullptr) {
        observer_->DirectionChanged(*this, previous, direction);
    }
    directionChanged_.Invoke(previous, direction);
}

// `color_` changes at once, but the report waits for `finish`, which runs the caller's callback
// first and then raises the event. A handler may call `finish` later, and it holds a bare `this`,
// so it is passed through the guard of the field's lifetime.
void FieldModel::SetColor(FieldColor color, std::function<void()> onAnimationDone) {
    const FieldColor previous = std::exchange(color_, color);
    auto finish = [this, previous, onAnimationDone = std::move(onAnimationDone)] {
        if (onAnimationDone) {
            onAnimationDone();
        }
        RaiseColorChanged(previous);
    };
    if (const auto handler = colorChangedHandler_.Get()) {
        handler(previous, color, life_.Guard(std::move(finish)));
    } else {
        finish();
    }
}

Task<> FieldModel::SetColorAsync(FieldColor color) {
    const FieldColor previous = std::exchange(color_, color);
    if (const auto handler = colorChangeHandlerAsync_.Get()) {
        co_await handler(previous, color);
    }
    // Runs after the wait and uses the field, so the field must still exist when the handler
    // completes.
    RaiseColorChanged(previous);
}

void FieldModel::RaiseColorChanged(FieldColor previous) {
    // Read at the time of the report, not when the change began: if blue turns red and then green
    // before the first animation ends, that first report says blue to green.
    const FieldColor current = color_;
    if (observer_ != nullptr) {
        observer_->ColorChanged(*this, previous, current);
    }
    colorChanged_.Invoke(previous, current);
}

void FieldModel::ResolveRandomCar(const Car& car) {
    // The id goes first so that whoever hears of the colour already sees the resolved car.
    id_ = car.id;
    SetColor(car.color);
}

void FieldModel::AddState(CarStateTypes state) {
    states_ |= Bit(state);
    ShowStatus(state);
}

void FieldModel::RemoveState(CarStateTypes state) {
    states_ &= ~Bit(state);
    if (observer_ != nullptr) {
        observer_->StatusRemoved(*this, state);
    }
    statusRemoved_.Invoke(state);
}

// Reports a state without changing it; `AddState` sets the bit beforehand, so listeners find the
// state already present.
void FieldModel::ShowStatus(CarStateTypes state) {
    if (observer_ != nullptr) {
        observer_->StatusShowed(*this, state);
    }
    statusShowed_.Invoke(state);
}

// Reaching 0 does not free the car; the call after that does. From 2, the calls report 2 to 1 and
// 1 to 0, and the third removes `BLOCKED`.
void FieldModel::DecreaseBlock() {
    if (block_ == 0) {
        RemoveState(CarStateTypes::BLOCKED);
        return;
    }
    const int previous = block_--;
    if (observer_ != nullptr) {
        observer_->StatusUpdated(*this, CarStateTypes::BLOCKED, previous, previous - 1);
    }
    statusUpdated_.Invoke(CarStateTypes::BLOCKED, previous, previous - 1);
}

void FieldModel::DecreaseCone() {
    SetCounter(stackedCones_, stackedCones_ - 1);
}

void FieldModel::RemoveAllCones() {
    SetCounter(stackedCones_, 0);
}

void FieldModel::ChangeTarget(int delta) {
    // Never goes below zero: 2 with a delta of -3 becomes 0, and a further decrease changes
    // nothing and is not reported.
    SetCounter(target_, std::max(0, target_ + delta));
}

void FieldModel::DecreaseObstacle() {
    SetCounter(obstaclePoints_, obstaclePoints_ - 1);
}

// Shared by cones, target and obstacle points, which all report as hit points; listeners get the
// old and new numbers but not which counter it was.
void FieldModel::SetCounter(int& counter, int value) {
    const int previous = std::exchange(counter, value);
    if (previous == value) {
        return;
    }
    if (observer_ != nullptr) {
        observer_->HitPointsChanged(*this, previous, value);
    }
    hitPointsChanged_.Invoke(previous, value);
}

void FieldModel::SetPole(int pole) {
    const int previous = std::exchange(pole_, pole);
    if (observer_ != nullptr) {
        observer_->PoleChanged(*this, previous, pole);
    }
    onPoleChanged_.Invoke(previous, pole);
}

void FieldModel::ClearChildren(const std::function<void(FieldModel&)>& destructor) {
    // Walks a copy, so the destructor may take children out of `children_` without upsetting the
    // loop.
    for (FieldModel* child : FieldList(children_)) {
        destructor(*child);
    }
    children_.clear();
}

// A hit reaction must be set before the first hit; without one this throws, naming the field.
Task<> FieldModel::HitAsync(HitContext context) {
    const auto handler = hitReaction_.Get();
    if (!handler) {
        throw std::logic_error("No hit reaction is set for the field at " + ToString());
    }
    co_await handler(context);
}

// Only announces the end, to the observer first; the object itself is not freed here.
void FieldModel::Destroy() {
    if (observer_ != nullptr) {
        observer_->Destroyed(*this);
    }
    onDestroy_.Invoke(*this);
}

// There is one slot for this handler, so setting it again replaces the earlier one. The owner's
// lifetime is stored with it, and callers test what `Get` returns before using it.
void FieldModel::SetPositionChangedAsync(LifetimeRef owner, PositionChangeDelegateAsync handler) {
    positionChangedAsync_ = {std::move(owner), std::move(handler)};
}

void FieldModel::SetColorChangedHandler(LifetimeRef owner, ColorChangeActionDelegate handler) {
    colorChangedHandler_ = {std::move(owner), std::move(handler)};
}

void FieldModel::SetColorChangeHandlerAsync(LifetimeRef owner, ColorChangeDelegateAsync handler) {
    colorChangeHandlerAsync_ = {std::move(owner), std::move(handler)};
}

void FieldModel::SetHitReactionHandler(LifetimeRef owner, HitReactionDelegate handler) {
    hitReaction_ = {std::move(owner), std::move(handler)};
}

}  // namespace Jastrel::Gameplay
