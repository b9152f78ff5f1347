#include "app/ui/hand_drawer.h"

#include <cmath>

#include "app/assets/prefab_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/game/contracts/i_board_view.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_layers.h"
#include "engine/animation/animator.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"

namespace Vantor {

namespace {

constexpr float kScale = 0.58F;
constexpr int kFlipRange = 4;
// How far the tap moves the finger from where it rests, in the hand's own units.
constexpr float kTapTravel = 70;

// How far a box sticks out of another, along each axis: positive where it must move up or right to be inside.
Vec2 Overflow(const Rect& box, const Rect& window) {
    return glm::max(window.min - box.min, Vec2(0)) - glm::max(box.max - window.max, Vec2(0));
}

}  // namespace

void HandDrawer::Draw(Point position, IBoardView& boardView, Vec3 rotation, int sortingOrder) {
    Draw(boardView.PositionProvider().GetPosition(position), position.x >= kFlipRange, rotation, sortingOrder);
}

void HandDrawer::Draw(Vec2 worldPosition, bool shouldFlip, Vec3 rotation, int sortingOrder) {
    if (!hand_) MakeHand();
    hand_.SetPosition(worldPosition);
    hand_.SetActive(true);
    Turn(shouldFlip, rotation);
    KeepInsideWindow();
    hand_.Require<Canvas>()->SetSortingOrder(sortingOrder);
}

void HandDrawer::Undraw() {
    if (hand_) hand_.SetActive(false);
    onHandTouched_.Clear();
}

void HandDrawer::MakeHand() {
    hand_ = views_.ApplicationServices().PrefabService().Get({"tutorial/HelperHand.prefab"},
                                                             views_.Layers().GetPopupCanvas());
    hand_.Require<Animator>()->On(views_.Life(), "HandTouch", [this] { onHandTouched_.Invoke(); });
}

void HandDrawer::Turn(bool flipped, Vec3 rotation) const {
    hand_.SetLocalScale({flipped ? -kScale : kScale, kScale, 1});
    hand_.SetLocalEulerAngles(rotation);
}

Rect HandDrawer::Reach() const {
    const Rect hand = hand_.Find("Finger/Hand").WorldRect();
    const Vec2 travel(kTapTravel * glm::length(hand_.LocalToWorld().x));
    return {hand.min - travel, hand.max + travel};
}

// A hand that would leave the window is mirrored across the point it shows, which stays where it is; only when the
// other way does not fit either, the hand is moved in.
void HandDrawer::KeepInsideWindow() const {
    const Camera& camera = views_.ApplicationServices().GetRuntime().GetCamera();
    const Vec2 corner = camera.ViewportToWorld({0, 0});
    const Vec2 opposite = camera.ViewportToWorld({1, 1});
    const Rect window{glm::min(corner, opposite), glm::max(corner, opposite)};
    MirrorIfItFitsBetter(window, 0, [](float turn) { return -turn; });       // across the upright line
    MirrorIfItFitsBetter(window, 1, [](float turn) { return 180 - turn; });  // across the level one
    hand_.SetPosition(Vec2(hand_.Position()) + Overflow(Reach(), window));
}

void HandDrawer::MirrorIfItFitsBetter(const Rect& window, int axis, float (*mirrored)(float)) const {
    const float before = std::abs(Overflow(Reach(), window)[axis]);
    if (before == 0) return;
    const bool flipped = hand_.LocalScale().x < 0;
    const Vec3 rotation = hand_.LocalEulerAngles();
    Turn(!flipped, {rotation.x, rotation.y, mirrored(rotation.z)});
    if (std::abs(Overflow(Reach(), window)[axis]) >= before) Turn(flipped, rotation);
}

}  // namespace Vantor
