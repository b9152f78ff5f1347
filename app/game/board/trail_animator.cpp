/*
 * Plays a trail effect once and moves it from start to end with two tweens side by side, one for
 * each axis. The effect's prefab follows from how the car's asset name begins.
 */
#include "app/game/board/trail_animator.h"

#include <utility>

#include "app/assets/car_tween_service.h"
#include "app/assets/contracts/sort_order.h"
#include "app/game/board/board_effects.h"
#include "app/game/board/board_view.h"

namespace Vantor::TrailAnimator {
namespace {

constexpr std::string_view kFxClip = "CarTrailFx";

std::string_view GetTrailFxByColor(std::string_view carAsset) {
    static constexpr std::pair<std::string_view, std::string_view> kTrails[] = {
        {"red", "CarTrailFxRed"},       {"yellow", "CarTrailFxYellow"}, {"green", "CarTrailFxGreen"},
        {"violet", "CarTrailFxViolet"}, {"blue", "CarTrailFxBlue"},     {"orange", "CarTrailFxOrange"},
        {"police", "CarTrailFxPolice"}, {"clown", "CarTrailFxClown"},
    };
    // The first prefix that fits wins: a name beginning with "red" gives CarTrailFxRed, and a name
    // that fits none gives the plain CarTrailFx.
    for (const auto& [prefix, trail] : kTrails) {
        if (carAsset.starts_with(prefix)) return trail;
    }
    return "CarTrailFx";
}

}  // namespace

Task<> Animate(BoardView& view, std::string_view carAsset, Vec2 scale, Vec2 start, Vec2 end) {
    const Node trail =
        BoardEffects::PlayOnce(view, GetTrailFxByColor(carAsset), kFxClip, Vec3(start, SortOrder::kTargetFly));
    trail.SetLocalScale(Vec3(scale, 1));
    CarTweenService& tweens = view.Peers().tweens;
    // Nothing waits for this tween. The returned task follows the Y tween alone, so it marks the
    // arrival only as long as both take the same time.
    tweens.MoveTrailX(view.Life(), trail, end.x);
    return tweens.MoveTrailY(view.Life(), trail, end.y).Finished();
}

}  // namespace Vantor::TrailAnimator
