/*
 * Holds at most one running effect for each status of a field, in a map by status. Show creates
 * and registers an effect, Step and ChangeLayer act on what is registered, and Remove and Dispose
 * take it out, with and without its ending. Work that may outlast the field, namely an ending and
 * the draining of a tar pool, is bound to the board's lifetime instead.
 */
#include "app/game/board/fields/status_effects.h"

#include <utility>

#include "app/assets/contracts/i_car_animation_service.h"
#include "app/assets/contracts/sort_order.h"
#include "app/assets/sprite_service.h"
#include "app/common/model/animation_hashes.h"
#include "app/common/model/sprite_utils.h"
#include "app/game/board/board_view.h"
#include "engine/scene/scene.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/setup/game_presentation.h"

namespace Vantor {
namespace {

// The task holds its own pointer to the effect, since the map has already let go of it.
Task<> FinishAndDispose(LifetimeRef /*board*/, AnimationBuilderPtr effect) {
    co_await effect->FinishAsync();
    effect->Dispose();
}

}  // namespace

AnimationBuilderPtr StatusEffects::Create(CarStateTypes status) const {
    ICarAnimationService& effects = *board_.Peers().effects;
    const FieldModel& model = field_.Model();
    switch (status) {
        using enum CarStateTypes;
        case SLEEP: return effects.GetSleepAnimation();
        case BLOCKED: return effects.GetBlockadeAnimation(model.Block());
        case TARRED: return effects.GetTarAnimation();
        case POLICE_LIGHT: return effects.GetPoliceLight();
        case HAT: return effects.GetHatStartAnimation();
        case TARPAULIN:
            return effects.GetTarpaulinAnimation(
                board_.Peers().sprites.Get(SpriteUtils::GetTarpaulinSprite(model.Tarpaulin())));
        // A status without an effect is never registered, so Step ignores it and Remove returns
        // false for it.
        default: return nullptr;
    }
}

void StatusEffects::Show(CarStateTypes status) {
    if (animations_.contains(status)) return;
    const AnimationBuilderPtr effect = Create(status);
    if (!effect) return;
    animations_.emplace(status, effect);
    effect->SetParent(board_.Effects())
        .SetGameObject(field_.Go(), board_.PositionProvider().GetFieldSize())
        .PlayAnimationAsync();
    if (status == CarStateTypes::TARRED) DrainTarPool();
}

// The pool is used up by the car that it has caught, once the splash is over.
void StatusEffects::DrainTarPool() const {
    // Captures the board and the cell rather than this, because the field and its effects may be
    // gone when the splash ends. The cell is read now, while the car still stands in the pool.
    const auto drain = [&board = board_, cell = field_.Model().Position()] {
        const TileModel* const tile = board.Controller().GetTile(cell);
        // The rules decide whether the pool is used up: while the tile still has a stop, its
        // picture stays.
        if (tile != nullptr && tile->Stop() == StopState::None) board.TileCreator().ClearTile(cell, SortOrder::kStop);
    };
    Tween(board_.Life(), board_.Peers().scene).Wait(Durations::kTarSplash).Call(drain);
}

void StatusEffects::Step(CarStateTypes status, int from) {
    const auto found = animations_.find(status);
    if (found == animations_.end()) return;
    found->second->SetTrigger(from == 2 ? AnimationHashes::kFromThreeToTwo : AnimationHashes::kFromTwoToOne);
}

bool StatusEffects::Remove(CarStateTypes status) {
    // Taking the entry out before the ending plays lets the same status be shown anew at once, and
    // keeps a later Dispose from cutting the ending off.
    const auto entry = animations_.extract(status);
    if (entry) FinishAndDispose(board_.Life(), entry.mapped());
    return !entry.empty();
}

void StatusEffects::ChangeLayer(SortingLayer layer) {
    for (const auto& [status, effect] : animations_) effect->ChangeLayer(layer);
}

void StatusEffects::Dispose() {
    // The map is emptied before the first effect is disposed of, so nothing can find a disposed
    // effect in it.
    for (const auto& [status, effect] : std::exchange(animations_, {})) effect->Dispose();
}

}  // namespace Vantor
