/*
 * Shows boosters being selected, coloured and set off. A colour change takes one of two ways: a
 * joker is swapped under a splash after a set time, while a tow truck plays its animation and
 * sprays beams at the cars of its colour once that animation reports its end. Nodes and effects
 * come from the board view's shared services, and delays and flights are tied to the board or to
 * the booster's node.
 */
#include "app/game/board/booster_animator.h"

#include "app/assets/car_tween_service.h"
#include "app/assets/contracts/i_car_animation_service.h"
#include "app/assets/contracts/sort_order.h"
#include "app/assets/effects/fx_component.h"
#include "app/common/model/animation_hashes.h"
#include "app/common/model/car_color_types.h"
#include "app/game/board/board_effects.h"
#include "app/game/board/board_view.h"
#include "app/play/contracts/boost_sounds.h"
#include "gameplay/rules/i_played_level.h"

namespace Vantor {
namespace {

constexpr float kSelectionVolume = 0.25F;
constexpr float kBeamFlyDuration = 0.3F;
/// The part of its time after which the splash covers the joker.
constexpr float kJokerCovered = 0.35F;

}  // namespace

// Going from a booster to `NONE` is a cancellation and takes its sound from the booster left; any
// other change takes it from the new one. An empty name means silence.
void BoosterAnimator::PlaySelection(BoostType from, BoostType to) const {
    const bool isCancelled = to == BoostType::NONE;
    const std::string_view sound = BoostSounds::GetBoostSound(isCancelled ? from : to, isCancelled);
    if (!sound.empty()) view_.Peers().audio->Play(sound, AudioPlayMode::OneShot, kSelectionVolume);
}

// Only the joker uses `seconds`. The truck waits for its animator's callback, which is bound to
// the node's life and so ends when the node goes back to the pool.
void BoosterAnimator::ShowColorChange(FieldView& booster, float seconds) const {
    if (booster.Model().IsJoker()) return PaintJoker(booster, seconds);
    booster.PlayAnimation(AnimationHashes::kChangeColor);
    booster.GetAnimator()->On(booster.NodeLife(), std::string(FxComponent::kCompletedFunctionName),
                              [this, &booster] { Spray(booster); });
}

// It changes under the splash, because its match follows at once and the player should have seen why.
void BoosterAnimator::PaintJoker(FieldView& joker, float seconds) const {
    const Vec3 place(view_.PositionOf(joker.Model().Position()), 0);
    view_.Place(view_.Peers().effects->GetJokerSplashAnimation(), place).PlayAnimation();
    BoardEffects::After(view_, seconds * kJokerCovered, [&joker] {
        // The trigger has to come before the swap: `PlayAnimation` remembers it, and
        // `ReplaceAsset` replays the remembered trigger on the new node.
        joker.PlayAnimation(AnimationHashes::kShow);
        joker.ReplaceAsset(AssetPathFactory::GetJokerColoredAssetPath(joker.Model().Color()));
    });
}

void BoosterAnimator::Spray(FieldView& truck) const {
    FieldModel& model = truck.Model();
    // Only the sprite changes, so the node with its particles and running animation stays.
    truck.ReplaceSprite(AssetPathFactory::GetTowTruckAssetPath(model.Direction(), model.Color()));
    const Ref<Drawable> drops = truck.Go().Search("ExplosionParticle").Require<Drawable>();
    drops->SetColor(CarColorTypes::GetSplashColorFromFieldColor(model.Color()));
    for (const FieldModel* car : view_.Controller().FinderModule().FindOtherCarsOfSameColor(model)) {
        SendBeam(Vec2(truck.Go().Position()), view_.PositionOf(car->Position()), model.Color());
    }
}

// Near or far, the beams take the same time, so all the cars are splashed together.
void BoosterAnimator::SendBeam(Vec2 from, Vec2 to, FieldColor color) const {
    const Node beam = BoardEffects::Take(view_, "Sprayer/Sprayer_Beam.prefab", Vec3(from, SortOrder::kTargetFly));
    // The callback runs after this method has returned, so it copies the beam, the target and the
    // colour. The beam goes back before the sparkles start in its place.
    view_.Peers().tweens.Move(view_.Life(), beam, to, kBeamFlyDuration).OnComplete([=, &view = view_] {
        BoardEffects::Return(view, beam);
        BoardEffects::PlayOnce(view, AssetPathFactory::GetTowTruckSparklesPath(color), "BoostFX", Vec3(to, 0));
    });
}

// Position and scale are given to the effect as it is made, so only the parent is set here, in
// place of a call to `Place`.
void BoosterAnimator::ShowClownSplash(Point cell) const {
    const Vec2 scale(view_.PositionProvider().GetTileScale());
    view_.Peers().effects->GetClownAnimation(view_.PositionOf(cell), scale)->SetParent(view_.Effects()).PlayAnimation();
}

}  // namespace Vantor
