/*
 * Shows a stretched light that follows a police car until it reaches the board's outline, and
 * tells the car's animator when to finish. Play starts two independent timelines: the Glow task
 * for the light, and a tween on the car for the trigger. Both count from the moment of the call,
 * so Play has to be called as the car sets off.
 */
#include "app/game/board/fields/police_glow.h"

#include <algorithm>
#include <array>

#include "app/assets/car_tween_service.h"
#include "app/assets/contracts/sort_order.h"
#include "app/assets/prefab_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/model/animation_hashes.h"
#include "app/game/board/board_view.h"
#include "gameplay/setup/game_presentation.h"

namespace Vantor::PoliceGlow {
namespace {

constexpr std::string_view kPrefab = "BoosterCleanLine/CleanLineBoost_Light";
constexpr std::array kAngles{0.0F, 90.0F, 180.0F, 270.0F, 0.0F};  // by Direction value

/// How long the car has been on its way before the wake shows.
float HeadStart(int cells) {
    // The delay grows in steps with the length of the move: 5 cells wait 0.05 seconds, 6 or 7 wait
    // 0.1.
    if (cells > 8) return 0.15F;
    if (cells == 8) return 0.125F;
    return cells > 5 ? 0.1F : 0.05F;
}

/// Takes the wake away, however its showing ends.
struct Wake {
    Node node;
    ~Wake() { node.Destroy(); }
};

// The parameters are taken by value, because the task goes on reading them after Play has
// returned.
Task<> Glow(LifetimeRef lifetime, BoardView* board, Node car, int cells, Direction direction) {
    const BoardViewPeers& peers = board->Peers();
    const Wake wake{peers.prefabs.Get(kPlainPrefab, kPrefab, board->Effects())};
    const Node glow = wake.node;
    const float start = Durations::kPoliceEntry + HeadStart(cells);
    co_await Tween(lifetime, glow).Wait(start);
    // Either node may have gone during the wait, so both are checked before they are touched.
    if (!glow || !car) co_return;

    const float scale = board->PositionProvider().GetTileScale();
    glow.SetPosition(Vec3(Vec2(car.Position()), SortOrder::kFxPoliceLight));
    glow.SetRotation(kAngles.at(static_cast<size_t>(direction)));
    // The width is fixed and the length follows the move: 6 cells make it twice the tile scale, 9
    // cells three times.
    glow.SetLocalScale(Vec3(scale * 3, scale * static_cast<float>(cells) / 3, 1));
    glow.SetActive(true);
    // The sprites share the time that is left after the wait. On a move so short that the wait
    // used it up, that is zero and not negative.
    const Tween frames =
        peers.tweens.SpriteTween(lifetime, glow.GetInChildren<SpriteRenderer>(), peers.sprites.GetPoliceGlowSprites(),
                                 std::max(Durations::PoliceToOutline(cells) - start, 0.0F));
    frames.OnUpdate([glow, car] { glow.SetPosition(Vec2(car.Position())); });
    co_await frames;
}

}  // namespace

void Play(BoardView& board, LifetimeRef lifetime, Node car, int moveDiff, Direction direction) {
    Glow(lifetime, &board, car, moveDiff, direction);
    // Fires the time of one cell before the outline. The animator is looked up only then.
    Tween(lifetime, car).Wait(Durations::PoliceToOutline(moveDiff) - Durations::kPolicePerCell).Call([car] {
        if (const Ref<Animator> animator = car.Get<Animator>()) animator->SetTrigger(AnimationHashes::kPoliceFinish);
    });
}

}  // namespace Vantor::PoliceGlow
