/*
 * Drives a ghost car from its arrow to an end point and clears it away again. `Build` removes what
 * is left of the last run and starts one of two drives, which both end in `Arrive`; that shows the
 * booster's effect and may queue the next `Build`. Two lifetimes keep the timing apart: `showing_`
 * carries the tween and the clean-up of one run and is renewed by `Destroy`, while `repeating_`
 * carries the pending rebuild until `Dispose`.
 */
#include "app/tutorial/ghost_car.h"

#include <cmath>

#include "app/assets/asset_path_factory.h"
#include "app/assets/car_tween_service.h"
#include "app/assets/contracts/i_car_animation_service.h"
#include "app/assets/contracts/sort_order.h"
#include "app/assets/prefab_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/model/animation_hashes.h"
#include "app/foundation/rx_service.h"
#include "app/game/contracts/i_board_view.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/setup/game_session.h"

namespace Vantor {
namespace {

// A repeating ghost is taken away this long before it drives again.
constexpr float kDestroyOffset = 0.1F;

// Counts cells along a row or a column, so one axis must be unchanged: from {2, 4} to {6, 4} it
// gives 4.
int Distance(Point from, Point to) {
    return std::abs((to - from).Sum());
}

// RIGHT shares the left trigger, because `ShowSprite` mirrors the sprite for that direction.
const char* PoliceStart(Direction direction) {
    if (direction == Direction::DOWN) return AnimationHashes::kPoliceStartDown;
    return direction == Direction::UP ? AnimationHashes::kPoliceStartUp : AnimationHashes::kPoliceStartLeft;
}

}  // namespace

MovePredictor::MovePredictor(Peers peers, IGame& game, Point ghostStep, GhostCarType type, FieldColor color)
    : peers_(peers),
      game_(game),
      ghostStep_(ghostStep),
      direction_(game.Controller().ArrowModule().GetDirection(ghostStep)),
      type_(type),
      color_(color),
      showing_(game.Life()),
      repeating_(game.Life()) {}

void MovePredictor::Build() {
    if (disposed_) return;
    // This comes before the check for rest, so a call during a move still takes the old ghost
    // away.
    Destroy();
    // Until then the path may still change, and asking for the next car would change a seeded game.
    if (!game_.Session().IsAtRest()) return;
    type_ == GhostCarType::Police ? DrivePolice() : Drive();
}

void MovePredictor::Repeat(std::function<bool()> condition, float interval) {
    repeatCondition_ = std::move(condition);
    repeatInterval_ = interval;
}

void MovePredictor::Dispose() {
    disposed_ = true;
    // Ending `repeating_` drops a rebuild that is already queued; `disposed_` stops a direct call
    // to `Build` as well.
    repeating_.End();
    repeatCondition_ = {};
    Destroy();
}

void MovePredictor::Destroy() {
    // Renewing comes first to cut off the old run's tween and delayed clean-up, which could
    // otherwise reach a ghost that is already back in the pool.
    showing_.Renew();
    if (policeAnimation_) std::exchange(policeAnimation_, {})->Dispose();
    if (!ghost_) return;
    ghost_.SetActive(false);
    peers_.prefabs.Return(std::exchange(ghost_, {}));
}

std::string_view MovePredictor::Asset() const {
    switch (type_) {
        case GhostCarType::Joker: return GameplayPrefabUtils::kJoker;
        case GhostCarType::Clown: return GameplayPrefabUtils::kClown;
        case GhostCarType::Police: return GameplayPrefabUtils::kPoliceCar;
        case GhostCarType::Sprayer: return GameplayPrefabUtils::kTowtruck;
        case GhostCarType::Car: break;
    }
    // A plain ghost looks like the last of the bonus cars while there are any; otherwise the
    // supply is asked for the next car, which is why `Build` first checks that the session is at
    // rest.
    ColorController& supply = game_.Controller().ColorController();
    return supply.BonusCars().empty() ? supply.GetCar().asset : supply.BonusCars().back().asset;
}

void MovePredictor::ShowGhost(std::string_view prefab) {
    const IPositionProvider& places = game_.View().PositionProvider();
    ghost_ = peers_.prefabs.GetActive(kPooledPrefab, prefab);
    ghost_.SetPosition(Vec3(places.GetPosition(ghostStep_), SortOrder::kGhostCar));
    ghost_.SetLocalScale(places.TileScale());
    ShowSprite(peers_.sprites.GetSpriteByDirection(direction_, Asset()));
}

void MovePredictor::ShowSprite(std::string_view path) const {
    const Ref<SpriteRenderer> renderer = ghost_.Child(0).Require<SpriteRenderer>();
    renderer->SetSprite(peers_.sprites.Get(path));
    renderer->SetFlipX(direction_ == Direction::RIGHT);
}

void MovePredictor::Drive() {
    const Point end = game_.Controller().FinderModule().Helper().GetLastEmptyPointByDirection(ghostStep_, direction_);
    ShowGhost("Ghost/ghostCar");
    peers_.tweens
        .Move(showing_, ghost_, game_.View().PositionProvider().GetPosition(end),
              AnimationReference::GetAnimationTypeByDiff(Distance(ghostStep_, end)))
        .OnComplete([this] { Arrive(); });
}

// It drives off the board, whatever stands in its way.
void MovePredictor::DrivePolice() {
    // For an arrow in bounds the loop stops on the first cell outside: with three more cells in
    // bounds ahead, `end` is the fourth and `cells` is 4.
    Point end = ghostStep_;
    while (!game_.Controller().BoundsModule().IsOutOfBounds(end)) end = FinderHelper::GetNextPosition(end, direction_);
    const int cells = Distance(ghostStep_, end);
    const IPositionProvider& places = game_.View().PositionProvider();

    ShowGhost("Ghost/policeGhost");
    ghost_.Require<Animator>()->SetTrigger(PoliceStart(direction_));
    game_.View().ShowPoliceGlow(showing_, ghost_, cells, direction_);
    policeAnimation_ = peers_.effects.GetPoliceLight();
    policeAnimation_->SetGameObject(ghost_, places.GetFieldSize()).PlayAnimation();
    peers_.tweens
        .Move(showing_, ghost_, places.GetPosition(end), AnimationReference::GetPoliceAnimationTypeByDiff(cells))
        .OnComplete([this] { Arrive(); });
}

void MovePredictor::Arrive() {
    ShowEffect();
    // The rebuild hangs on `repeating_`, since the `Destroy` queued below renews `showing_` and
    // would cancel it. The condition is asked at each arrival, and a false answer ends the chain,
    // because nothing else here queues a `Build`.
    if (repeatCondition_ && repeatInterval_ > 0 && repeatCondition_()) {
        peers_.rx.Delay(repeating_, [this] { Build(); }, repeatInterval_);
    }
    peers_.rx.Delay(showing_, [this] { Destroy(); }, DestroyDelay());
}

// A plain ghost waits until just before it drives again; the police always goes at once.
float MovePredictor::DestroyDelay() const {
    // With an interval of 2 seconds a plain ghost stays for 1.9 after arriving, and the rebuild
    // follows at 2. Without a repeat the interval is 0, and the absolute value turns -0.1 into a
    // delay of 0.1.
    return type_ == GhostCarType::Police ? kDestroyOffset : std::abs(repeatInterval_ - kDestroyOffset);
}

void MovePredictor::ShowEffect() const {
    ICarAnimationService& effects = peers_.effects;
    const Vec2 scale(game_.View().PositionProvider().GetTileScale());
    if (type_ == GhostCarType::Clown) {
        effects.GetClownAnimation(Vec2(ghost_.Position()), scale)->PlayAnimation();
    } else if (type_ == GhostCarType::Sprayer) {
        ShowSprite(AssetPathFactory::GetTowTruckAssetPath(direction_, color_));
    } else if (type_ == GhostCarType::Joker) {
        const std::string joker = AssetPathFactory::GetJokerColoredAssetPath(color_);
        ShowSprite(peers_.sprites.GetSpriteByDirection(direction_, joker));
        effects.GetJokerSplashAnimation()->SetPosition(ghost_.Position()).SetScale(scale).PlayAnimation();
    }
}

}  // namespace Vantor
