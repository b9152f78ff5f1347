/*
 * Keeps one field's node in step with its model. The constructor takes a node from the pool, shows
 * what the level already says and then subscribes to the model; later changes arrive as model
 * events or as calls from the board. Movement goes to `mover_`, status effects to `statuses_` and
 * cutting at the edge to `clipper_`. `lifetime_` covers the view up to `Destroy`, while
 * `nodeLifetime_` is renewed whenever the node is given back, since `ReplaceAsset` may change the
 * node under a living view.
 */
#include "app/game/board/fields/field_view.h"

#include <array>
#include <utility>

#include "app/assets/contracts/sort_order.h"
#include "app/assets/direction_suffix.h"
#include "app/assets/prefab_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/model/animation_hashes.h"
#include "app/common/model/prefab_utils.h"
#include "app/foundation/rx_service.h"
#include "app/game/board/board_view.h"
#include "gameplay/rules/i_played_level.h"
#include "shared/text.h"

namespace Vantor {
namespace {

// The child that carries the field's own sprite. It stays with the prefab when `ReturnNode` gives
// the other children back.
constexpr std::string_view kChildName = "Child";

// Right-hand barriers borrow the left-hand sprites: "BarrierRight" in the path becomes
// "BarrierLeft" before the direction's suffix is added.
std::string GetSpritePath(const std::string& asset, Direction direction) {
    const std::string base = ReplaceAll(asset, PrefabUtils::kPrefabSuffix, "");
    return ReplaceAll(base, "BarrierRight", "BarrierLeft") + DirectionSuffix(direction);
}

float DepthInRow(int row) {
    return SortOrder::SortVertically(SortOrder::kDefault, static_cast<float>(row));
}

const char* PoleTrigger(int pole) {
    return pole == PoleState::kTrafficLightOff ? AnimationHashes::kInactive : AnimationHashes::kActive;
}

// Left and right share one trigger, as `ShowDirection` mirrors the sprite for right.
const char* PoliceStartTrigger(Direction direction) {
    if (direction == Direction::DOWN) return AnimationHashes::kPoliceStartDown;
    return direction == Direction::UP ? AnimationHashes::kPoliceStartUp : AnimationHashes::kPoliceStartLeft;
}

}  // namespace

FieldView::FieldView(BoardView& board, FieldModel& model)
    : board_(board),
      model_(model),
      asset_(model.HasNoAsset() ? board.AssetPathsFactory().GetFieldAssetPath(model) : model.Asset()),
      statuses_(board, *this),
      mover_(board, *this),
      lifetime_(board.Life()),
      nodeLifetime_(board.Life()) {
    AddSprites();
    ShowFirstLook();
    AddCallbacks();
}

void FieldView::AddSprites() {
    go_ = board_.Peers().prefabs.GetActive(kPooledPrefab, asset_, board_.Fields());
    go_.SetLocalPosition(Vec3(board_.PositionOf(model_.Position()), DepthInRow(model_.Position().y)));
    go_.SetLocalScale(board_.PositionProvider().TileScale());
    renderer_ = go_.At(kChildName).Require<SpriteRenderer>();
    ShowDirection();
    if (const Ref<Animator> animator = GetAnimator()) animator->SetEnabled(true);
    // After a swap this repeats the last trigger on the new node. An empty key triggers nothing.
    PlayAnimation(lastAnimation_);
}

// The order matters: what is bound to the node ends first, and the clipper restores the materials
// while the node is still held, so the pool does not get it back clipped. The layer and the
// child's scale are reset for the next user. With no node left, the method stops early and a
// repeated call is harmless.
void FieldView::ReturnNode() {
    nodeLifetime_.Renew();
    asyncPlayer_.reset();
    clipper_.Reset();
    if (!go_) return;
    SetLayer(SortOrder::kDefaultLayer);
    for (const Node child : go_.Children()) {
        if (child.Name() != kChildName) board_.Peers().prefabs.Return(child);
    }
    board_.Peers().prefabs.Return(std::exchange(go_, {}));
    std::exchange(renderer_, {})->GetNode().SetLocalScale(1);
}

void FieldView::ShowDirection() {
    ReplaceSprite(GetSpritePath(asset_, model_.Direction()));
    renderer_->SetFlipX(model_.Direction() == Direction::RIGHT);
}

// What the level says about the field, and no event will.
void FieldView::ShowFirstLook() {
    if (model_.IsLawn()) {
        // Rows grow downwards, so a lawn at (2, 4) looks at (2, 5). The extra child shows where
        // that cell has no tile or one that is not accessible.
        const TileModel* const below = board_.Controller().GetTile(model_.Position() + Point{0, 1});
        SetChildActive(kChildName, below == nullptr || !below->Accessible());
    }
    if (model_.IsEnabledTrafficLight() || model_.IsDisabledAntenna()) PlayAnimation(PoleTrigger(model_.Pole()));
    if (model_.IsBarrier()) GrowBarrierArm();
    if (model_.HasState(CarStateTypes::TARRED) && !model_.HasState(CarStateTypes::TARPAULIN)) {
        statuses_.Show(CarStateTypes::TARRED);
    }
}

void FieldView::GrowBarrierArm() {
    constexpr float kLongestArm = 8;
    constexpr float kSeconds = 0.45F;
    constexpr std::array kOpenings{"Barrier_HideLeft", "Barrier_HideLeft", "Barrier_HideDown", "Barrier_HideRight",
                                   "Barrier_HideUp"};  // by Direction value
    const Ref<Animator> animator = GetAnimator();
    const auto setTime = [animator](float time) { animator->SetFloat("motionTime", time); };

    // The arm is cut to its length by stopping its opening part of the way through.
    setTime(1 - static_cast<float>(board_.Controller().GetTile(model_.Position())->Barrier()) / kLongestArm);
    // An arm of 2 cells stops at 1 - 2 / 8 = 0.75 of the opening, and one of 8 cells at 0. The
    // array is indexed by the value of the direction, and `at` throws for one beyond its end.
    animator->Play(kOpenings.at(static_cast<size_t>(model_.Direction())));
    // Applies the pose at the time just set, before the time returns to 0 for the filling
    // animation.
    animator->Advance(0);

    setTime(0);
    animator->Play("Barrier_Fill");
    const Tween growth = Tween(nodeLifetime_, go_).Value(0, 1, kSeconds, setTime, Ease::Linear);
    // A hit ends the growth at once, so it no longer writes the animator's time.
    model_.OnHit().Subscribe(nodeLifetime_, [growth](int, HitType) { growth.Kill(); });
}

// All of these use `lifetime_` and not `nodeLifetime_`, so they outlast a change of node. The
// handlers read `go_` and `renderer_` when they run and so find the current node.
void FieldView::AddCallbacks() {
    model_.DirectionChanged().Subscribe(lifetime_, [this](Direction, Direction) { ShowDirection(); });
    model_.StatusShowed().Subscribe(lifetime_, [this](CarStateTypes status) { ShowStatus(status); });
    model_.StatusUpdated().Subscribe(lifetime_,
                                     [this](CarStateTypes status, int from, int) { statuses_.Step(status, from); });
    model_.StatusRemoved().Subscribe(lifetime_, [this](CarStateTypes status) { statuses_.Remove(status); });
    model_.OnDestroy().Subscribe(lifetime_, [this](FieldModel&) { Destroy(); });
    model_.OnHit().Subscribe(lifetime_, [this](int, HitType) { StopIdleAnimation(); });
    model_.OnHitAction().Subscribe(lifetime_, [this](const auto&) { StopIdleAnimation(); });
    model_.OnClip().Subscribe(
        lifetime_, [this](Point start) { clipper_.Clip(go_, board_.PositionProvider(), start, model_.Position()); });
    model_.SortLayerChanged().Subscribe(lifetime_, [this](int layerId) {
        SetLayer(static_cast<SortingLayer>(layerId));
        statuses_.ChangeLayer(static_cast<SortingLayer>(layerId));
    });
    model_.OnShow().Subscribe(lifetime_, [this] {
        PlayAnimation(AnimationHashes::kShow);
        // Forgets the trigger, so that a later change of asset does not play the appearance again.
        lastAnimation_ = {};
    });
    model_.OnTrafficLightOrAntennaChanged().Subscribe(lifetime_,
                                                      [this](int, int pole) { PlayAnimation(PoleTrigger(pole)); });
}

void FieldView::ShowStatus(CarStateTypes status) {
    // A stop catches its car in the drive's last frame, and the effect stays where it finds the car.
    if (!model_.HasNoStatuses()) mover_.Finish();
    if (status == CarStateTypes::POLICE_LIGHT) PlayAnimation(PoliceStartTrigger(model_.Direction()));
    if (status == CarStateTypes::BLOCKED) board_.Sounds().Play(SingleSound::Blockade);
    statuses_.Show(status);
}

void FieldView::SetChildActive(std::string_view name, bool active) const {
    if (const Node child = renderer_->GetNode().Find(name)) child.SetActive(active);
}

void FieldView::SetLayer(SortingLayer layer) const {
    for (const Ref<Drawable>& drawable : go_.GetAllInChildren<Drawable>(Among::All)) drawable->SetLayer(layer);
}

void FieldView::Move(const FieldMove& move) {
    if (!go_) return;
    StopIdleAnimation();
    if (move.kind != MoveKind::Roll) {
        // The depth is set before the drive starts: a car going from row 2 to row 5 is sorted as
        // row 5 all the way. Police cars have a depth of their own, and a roll keeps the one it
        // has.
        const float depth = move.kind == MoveKind::Police ? SortOrder::kPoliceCar : DepthInRow(move.destination.y);
        go_.SetLocalPosition(Vec3(Vec2(go_.LocalPosition()), depth));
    }
    if (move.kind == MoveKind::Police) clipper_.Clip(go_, board_.PositionProvider(), move.source, move.destination);
    mover_.Animate(move);
}

// Remembers the trigger even when there is no animator to receive it, for `AddSprites` to use.
void FieldView::PlayAnimation(AnimatorKey trigger) {
    lastAnimation_ = trigger;
    const Ref<Animator> animator = GetAnimator();
    if (animator && trigger != AnimatorKey()) animator->SetTrigger(trigger);
}

// Without a node the task is already complete, so a waiting caller goes on. The player is made at
// first use for the current animator, and `ReturnNode` drops it together with that node.
Task<> FieldView::PlayAsyncAnimation(AnimatorKey trigger, bool queueSame) {
    if (!go_) return CompletedTask();
    if (!asyncPlayer_) asyncPlayer_.emplace(GetAnimator(), board_.Peers().rx);
    lastAnimation_ = trigger;
    return asyncPlayer_->PlayAsyncAnimation(board_.Life(), trigger, queueSame);
}

void FieldView::ReplaceSprite(std::string_view path) {
    if (renderer_) renderer_->SetSprite(board_.Peers().sprites.Get(path));
}

// `AddSprites` puts the new node in the centre of the model's cell, so the old place is saved and
// restored for a field that stands elsewhere, such as one in mid-drive. The hat is taken off first
// and put on the new node afterwards.
void FieldView::ReplaceAsset(std::string asset) {
    if (!go_) return;
    asset_ = std::move(asset);
    const Vec3 place = go_.LocalPosition();
    const bool woreHat = statuses_.Remove(CarStateTypes::HAT);  // it is a child of the node
    ReturnNode();
    AddSprites();
    go_.SetLocalPosition(place);
    if (woreHat) statuses_.Show(CarStateTypes::HAT);
}

// Keeps the node and changes only its picture. `asset_` is updated too, because `ShowDirection`
// builds the next sprite path from it.
void FieldView::ReplaceBatteryCarSprite(std::string asset, std::string_view sprite) {
    asset_ = std::move(asset);
    ReplaceSprite(sprite);
}

// The stop is recorded even when no idle animation runs; the trigger is sent only if one does.
void FieldView::StopIdleAnimation() {
    const Ref<Animator> animator = GetAnimator();
    if (animator && idle_.IsAnimating()) animator->SetTrigger(AnimationHashes::kIdleStop);
    idle_ = {.forceStop = true};
}

// Model events are cut off first, and the statuses go while the node that may carry them still
// exists. `BoardView::Destroy` calls this again for fields that were destroyed earlier, and
// `ReturnNode` then finds no node to return.
void FieldView::Destroy() {
    lifetime_.End();
    mover_.Stop();
    statuses_.Dispose();
    ReturnNode();
    idle_ = {.forceStop = true};
}

}  // namespace Vantor
