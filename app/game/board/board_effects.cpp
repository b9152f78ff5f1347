/*
 * Builds the board's short effects from pooled prefab instances. `Take` fetches and places one
 * under the view's effects node, and `Return` hands it back, either from a clip's completion
 * callback or from the end of a tween. Timers and tweens are tied to the view's lifetime.
 */
#include "app/game/board/board_effects.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "app/assets/contracts/sort_order.h"
#include "app/assets/effects/fx_component.h"
#include "app/assets/prefab_service.h"
#include "app/game/board/board_view.h"
#include "engine/platform/i_platform.h"
#include "engine/scene/scene.h"

namespace Vantor::BoardEffects {

void After(BoardView& view, float seconds, std::function<void()> call) {
    Tween(view.Life(), view.Peers().scene).Wait(seconds).Call(std::move(call));
}

Node Take(BoardView& view, std::string_view prefab, Vec3 position) {
    const Node effect = view.Peers().prefabs.Get(kPooledPrefab, prefab, view.Effects());
    effect.SetLocalPosition(position);
    // A pooled instance may come back at another scale, as sparkles do after shrinking, so it is
    // set on every take.
    effect.SetLocalScale(view.PositionProvider().TileScale());
    effect.SetActive(true);
    return effect;
}

void Return(BoardView& view, Node effect) {
    view.Peers().prefabs.Return(effect);
}

Node PlayOnce(BoardView& view, std::string_view prefab, std::string_view clip, Vec3 position) {
    const Node effect = Take(view, prefab, position);
    effect.GetOrAdd<FxComponent>()->SetCompletedCallback(view.Life(), clip, [&view](Node done) { Return(view, done); });
    return effect;
}

void SpawnSparkles(BoardView& view, Vec2 position) {
    constexpr int ONE_SHOT_SPARKLE_COUNT = 3;
    constexpr float DEFAULT_DURATION = 0.25F;
    constexpr float kAngleBetween = 360.0F / ONE_SHOT_SPARKLE_COUNT;

    const float cell = view.PositionProvider().GetFieldSize();
    // A random start below 120 degrees varies the pattern while keeping it even: a start of 30
    // gives 30, 150 and 270.
    const float firstAngle = view.Peers().random.Range(0.0F, kAngleBetween);
    for (int i = 0; i < ONE_SHOT_SPARKLE_COUNT; ++i) {
        const float angle = glm::radians(firstAngle + static_cast<float>(i) * kAngleBetween);
        const Node sparkle = Take(view, "SparkleFX/SparkleFX.prefab", Vec3(position, SortOrder::kFxSparkle));
        sparkle.SetLocalScale(Vec3(Vec2(cell / 3), 1));
        // Angle 0 points up and 90 left. Each star travels half a cell while shrinking from a
        // third of a cell to an eighth.
        Tween(view.Life(), sparkle)
            .Move(position + Vec2(-std::sin(angle), std::cos(angle)) * (cell / 2), DEFAULT_DURATION, Ease::Linear)
            .With()
            .Scale(Vec3(Vec2(cell / 8), 1), DEFAULT_DURATION, Ease::Linear)
            .OnComplete([&view, sparkle] { Return(view, sparkle); });
    }
}

}  // namespace Vantor::BoardEffects
