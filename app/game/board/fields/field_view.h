#pragma once

#include <optional>
#include <string>

#include "app/assets/effects/async_animation_player.h"
#include "app/game/board/fields/clipper.h"
#include "app/game/board/fields/move_animator.h"
#include "app/game/board/fields/status_effects.h"
#include "app/game/contracts/i_field_view.h"
#include "engine/render/sprite_renderer.h"

namespace Vantor {

class BoardView;

/// A field on screen. It follows its model's turns, statuses, switches and end by itself; moves and hits come from the
/// presentation. Once it is destroyed, every command does nothing.
class FieldView final : public IFieldView {
public:
    struct Idle {
        float time = 0;  ///< left of the animation that is playing
        bool forceStop = false;

        bool IsAnimating() const { return time > 0; }
    };

    FieldView(BoardView& board, FieldModel& model);

    FieldModel& Model() const override { return model_; }
    Node Go() const override { return go_; }
    const std::string& Asset() const override { return asset_; }
    void PlayAnimation(AnimatorKey trigger) override;
    Task<> PlayAsyncAnimation(AnimatorKey trigger, bool queueSame) override;
    void ReplaceSprite(std::string_view path) override;

    /// Ends with the field, or with the board.
    LifetimeRef Life() const { return lifetime_; }
    /// Ends when the node goes back to its pool, so also at `ReplaceAsset`: the lifetime for tweens of the node.
    LifetimeRef NodeLife() const { return nodeLifetime_; }
    Ref<Animator> GetAnimator() const { return go_.Get<Animator>(); }
    Ref<SpriteRenderer> Renderer() const { return renderer_; }

    void Move(const FieldMove& move);
    /// Takes a new node from another template, and sets the last trigger on it again.
    void ReplaceAsset(std::string asset);
    /// Keeps the node. From now on a turn takes its sprites from `asset`.
    void ReplaceBatteryCarSprite(std::string asset, std::string_view sprite);

    Idle& IdleAnimation() { return idle_; }
    /// Until the end of the move. A hit does this by itself.
    void StopIdleAnimation();

    void Destroy();

private:
    void AddSprites();
    void ReturnNode();
    void ShowDirection();
    void ShowFirstLook();
    void GrowBarrierArm();
    void AddCallbacks();
    void ShowStatus(CarStateTypes status);
    void SetChildActive(std::string_view name, bool active) const;
    void SetLayer(SortingLayer layer) const;

    BoardView& board_;
    FieldModel& model_;
    std::string asset_;
    Node go_;
    Ref<SpriteRenderer> renderer_;
    AnimatorKey lastAnimation_{};
    std::optional<AsyncAnimationPlayer> asyncPlayer_;
    Idle idle_;
    Clipper clipper_;
    StatusEffects statuses_;
    MoveAnimator mover_;
    Lifetime lifetime_;
    Lifetime nodeLifetime_;
};

}  // namespace Vantor
