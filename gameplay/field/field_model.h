#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/field/asset_traits.h"
#include "gameplay/field/hit.h"
#include "gameplay/level/direction.h"
#include "gameplay/level/enums.h"
#include "gameplay/level/primitives.h"
#include "shared/core/event.h"
#include "shared/core/task.h"
#include "shared/point.h"

namespace Jastrel::Gameplay {

class IFieldObserver;
struct Car;
struct FieldData;
struct FieldMemento;

/// The values of `FieldModel::Pole`.
namespace PoleState {
inline constexpr int kNone = 0;
inline constexpr int kAntennaOff = 1;
inline constexpr int kAntennaOn = 2;
inline constexpr int kTrafficLightOn = 3;
inline constexpr int kTrafficLightOff = 4;
}  // namespace PoleState

/// One object standing on the board: a car, a blocker, a goal object, a wagon. It neither draws nor waits; its view
/// follows the events below. The board keeps it readable until the game ends, also after `Destroy`.
class FieldModel {
public:
    using PositionChangeDelegateAsync = std::function<Task<>(Point source, Point destination)>;
    using ColorChangeActionDelegate = std::function<void(FieldColor from, FieldColor to, std::function<void()> done)>;
    using ColorChangeDelegateAsync = std::function<Task<>(FieldColor from, FieldColor to)>;
    using HitReactionDelegate = std::function<Task<>(HitContext)>;

    /// `life` is the board's. `start` names the first cell of the multi-cell object that this field is a part of.
    FieldModel(LifetimeRef life, const FieldData& data, std::optional<DirectedPoint> start = {});
    FieldModel(LifetimeRef life, const FieldMemento& memento, std::string asset);
    FieldModel(const FieldModel&) = delete;
    FieldModel& operator=(const FieldModel&) = delete;

    LifetimeRef Life() const { return life_; }

    /// A car's id stands for its colour (a numbering of its own, not `FieldColor`); a target's is its goal's id.
    int Id() const { return id_; }
    Gameplay::FieldType FieldType() const { return type_; }
    bool HasType(Gameplay::FieldType type) const { return type_ == type; }
    Point Position() const { return position_; }
    Gameplay::Direction Direction() const { return direction_; }
    const DirectedPoint& StartPosition() const { return start_; }
    FieldColor Color() const { return color_; }
    std::string ColorAsText() const;
    FieldColor Tarpaulin() const { return tarpaulin_; }
    bool HasState(CarStateTypes state) const { return (states_ & Bit(state)) != 0; }
    /// None of the states that pin a vehicle to its cell.
    bool HasNoStatuses() const {
        using enum CarStateTypes;
        return (states_ & (Bit(SLEEP) | Bit(TARPAULIN) | Bit(BLOCKED) | Bit(TARRED))) == 0;
    }
    std::vector<CarStateTypes> States() const;
    FieldModel* Parent() const { return parent_; }
    const std::vector<FieldModel*>& Children() const { return children_; }
    int CustomizationId() const { return customizationId_; }
    const std::string& Asset() const { return asset_; }
    std::string ToString() const;

    int Target() const { return target_; }
    int HitPoints() const { return target_; }
    int Stake() const { return stackedCones_; }
    int StackedCones() const { return stackedCones_; }
    /// The layers of a BLOCKED car beyond the first: 0 is still one layer.
    int Block() const { return block_; }
    int ObstaclePoints() const { return obstaclePoints_; }

    int Pole() const { return pole_; }
    bool IsDisabledAntenna() const { return pole_ == PoleState::kAntennaOff; }
    bool IsEnabledAntenna() const { return pole_ == PoleState::kAntennaOn; }
    bool IsAntenna() const { return IsDisabledAntenna() || IsEnabledAntenna(); }
    bool IsEnabledTrafficLight() const { return pole_ == PoleState::kTrafficLightOn; }
    bool IsDisabledTrafficLight() const { return pole_ == PoleState::kTrafficLightOff; }
    bool IsTrafficLight() const { return IsEnabledTrafficLight() || IsDisabledTrafficLight(); }

    Gameplay::BoostType BoostType() const { return traits_.boostType; }
    bool IsFountainH() const { return traits_.fountainH; }
    bool IsFountainV() const { return traits_.fountainV; }
    bool IsFountain() const { return traits_.fountainH || traits_.fountainV; }
    bool IsSilo() const { return traits_.silo; }
    bool IsSmog() const { return traits_.smog; }
    bool IsFlowerPot() const { return traits_.flowerPot; }
    bool IsColorTarget() const { return traits_.colorTarget; }
    bool IsBarrier() const { return traits_.barrier; }
    bool IsWagon() const { return traits_.wagon; }
    bool IsJoker() const { return traits_.joker; }
    bool IsBollard() const { return traits_.bollard; }
    bool IsTowTruck() const { return traits_.towTruck; }
    bool IsLawn() const { return traits_.lawn; }
    bool IsSmallPlane() const { return traits_.smallPlane; }
    bool IsBigPlane() const { return traits_.bigPlane; }
    bool IsChopper() const { return traits_.chopper; }
    bool HasNoAsset() const { return asset_.empty(); }

    /// False for no field.
    static bool IsFieldCar(const FieldModel* field);
    static bool IsFieldSmog(const FieldModel* field);
    static bool IsFieldStake(const FieldModel* field);

    /// Moving. None of these touches the grid: that is the holder module's work.
    void ReplacePosition(Point position);
    /// Moves at once, without `PositionChanged`, and finishes when the view has followed.
    Task<> ReplacePositionAsync(Point position);
    void ReplaceDirection(Gameplay::Direction direction);

    /// The colour changes at once; `onAnimationDone` and then `ColorChanged` follow when the view has shown it.
    void SetColor(FieldColor color, std::function<void()> onAnimationDone = {});
    Task<> SetColorAsync(FieldColor color);
    void ResolveRandomCar(const Car& car);
    void SetId(int id) { id_ = id; }
    /// Takes the asset and works out the kind flags and the booster kind again.
    void UpdateFlagsOnAssetChange(std::string asset);

    /// These notify whether or not the state was held.
    void AddState(CarStateTypes state);
    void RemoveState(CarStateTypes state);
    void ShowStatus(CarStateTypes state);

    void DecreaseCone();
    void RemoveAllCones();
    /// Takes a layer off; the last one takes the BLOCKED state with it.
    void DecreaseBlock();
    void ClearBlock() { block_ = 0; }
    /// Adds `delta` to the hit points, which stop at 0.
    void ChangeTarget(int delta);
    void ClearTarget() { target_ = 0; }
    void DecreaseObstacle();

    void TurnAntennaOff() { SetPole(PoleState::kAntennaOff); }
    void TurnTrafficLightOn() { SetPole(PoleState::kTrafficLightOn); }
    void TurnTrafficLightOff() { SetPole(PoleState::kTrafficLightOff); }

    void SetParent(FieldModel* parent) { parent_ = parent; }
    void AddChild(FieldModel& child) { children_.push_back(&child); }
    /// Hands each child to `destructor`, then forgets them all. They keep their parent.
    void ClearChildren(const std::function<void(FieldModel&)>& destructor);

    /// These only notify: what a hit does is up to the field's hit reaction.
    void Hit(int participantsCount, HitType type) { onHit_.Invoke(participantsCount, type); }
    void Hit(const std::shared_ptr<IHitAction>& action) { onHitAction_.Invoke(action); }
    /// Fails when no hit reaction handler is set.
    Task<> HitAsync(HitContext context);
    void Show() { onShow_.Invoke(); }
    void Clip(Point start) { onClip_.Invoke(start); }
    void ReplaceSortLayer(int layerId) { sortLayerChanged_.Invoke(layerId); }
    void Destroy();

    Event<Point, Point>& PositionChanged() { return positionChanged_; }
    Event<Gameplay::Direction, Gameplay::Direction>& DirectionChanged() { return directionChanged_; }
    Event<FieldColor, FieldColor>& ColorChanged() { return colorChanged_; }
    Event<CarStateTypes>& StatusRemoved() { return statusRemoved_; }
    Event<CarStateTypes>& StatusShowed() { return statusShowed_; }
    Event<CarStateTypes, int, int>& StatusUpdated() { return statusUpdated_; }
    /// From and to, of whichever counter changed: cones, obstacle points or hit points.
    Event<int, int>& HitPointsChanged() { return hitPointsChanged_; }
    Event<int, int>& OnTrafficLightOrAntennaChanged() { return onPoleChanged_; }
    Event<FieldModel&>& OnDestroy() { return onDestroy_; }
    Event<int, HitType>& OnHit() { return onHit_; }
    Event<const std::shared_ptr<IHitAction>&>& OnHitAction() { return onHitAction_; }
    Event<>& OnShow() { return onShow_; }
    Event<Point>& OnClip() { return onClip_; }
    Event<int>& SortLayerChanged() { return sortLayerChanged_; }

    /// What the rules wait for. Each slot holds one handler, which counts as absent once `owner` has ended.
    void SetPositionChangedAsync(LifetimeRef owner, PositionChangeDelegateAsync handler);
    void SetColorChangedHandler(LifetimeRef owner, ColorChangeActionDelegate handler);
    void SetColorChangeHandlerAsync(LifetimeRef owner, ColorChangeDelegateAsync handler);
    void SetHitReactionHandler(LifetimeRef owner, HitReactionDelegate handler);

    /// The observer hears of each change before the events' handlers do. Null detaches it.
    void SetObserver(IFieldObserver* observer) { observer_ = observer; }

private:
    template <typename Handler>
    struct Slot {
        LifetimeRef owner;
        Handler handler;

        /// A copy, since a handler may replace itself while it runs.
        Handler Get() const { return owner.Alive() ? handler : Handler(); }
    };

    static constexpr unsigned Bit(CarStateTypes state) { return 1U << static_cast<unsigned>(state); }

    void TakeColorFromCarId();
    void SetPole(int pole);
    void SetCounter(int& counter, int value);
    void RaiseColorChanged(FieldColor previous);

    int id_ = 0;
    Gameplay::FieldType type_;
    Point position_;
    Gameplay::Direction direction_;
    unsigned states_ = 0;
    FieldColor color_;
    FieldColor tarpaulin_;
    DirectedPoint start_;
    int target_ = 0;
    int stackedCones_ = 0;
    int block_ = 0;
    int obstaclePoints_ = 0;
    int pole_ = PoleState::kNone;
    int customizationId_ = 0;
    AssetTraits traits_;
    std::string asset_;
    FieldModel* parent_ = nullptr;
    std::vector<FieldModel*> children_;

    LifetimeRef life_;
    IFieldObserver* observer_ = nullptr;
    Event<Point, Point> positionChanged_;
    Event<Gameplay::Direction, Gameplay::Direction> directionChanged_;
    Event<FieldColor, FieldColor> colorChanged_;
    Event<CarStateTypes> statusRemoved_;
    Event<CarStateTypes> statusShowed_;
    Event<CarStateTypes, int, int> statusUpdated_;
    Event<int, int> hitPointsChanged_;
    Event<int, int> onPoleChanged_;
    Event<FieldModel&> onDestroy_;
    Event<int, HitType> onHit_;
    Event<const std::shared_ptr<IHitAction>&> onHitAction_;
    Event<> onShow_;
    Event<Point> onClip_;
    Event<int> sortLayerChanged_;
    Slot<PositionChangeDelegateAsync> positionChangedAsync_;
    Slot<ColorChangeActionDelegate> colorChangedHandler_;
    Slot<ColorChangeDelegateAsync> colorChangeHandlerAsync_;
    Slot<HitReactionDelegate> hitReaction_;
};

using FieldList = std::vector<FieldModel*>;

}  // namespace Jastrel::Gameplay
