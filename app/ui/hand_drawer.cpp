#include "app/ui/hand_drawer.h"

#include "app/contracts/assets/i_prefab_service.h"
#include "app/contracts/game/i_board_view.h"
#include "app/contracts/ui/i_car_views.h"
#include "app/contracts/ui/i_layers.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"

namespace Vantor {

namespace {

constexpr float kScale = 0.58F;
constexpr int kFlipRange = 4;

}  // namespace

void HandDrawer::Draw(Point position, IBoardView& boardView, Vec3 rotation, int sortingOrder) {
    Draw(boardView.PositionProvider().GetPosition(position), position.x >= kFlipRange, rotation, sortingOrder);
}

void HandDrawer::Draw(Vec2 worldPosition, bool shouldFlip, Vec3 rotation, int sortingOrder) {
    if (!hand_) MakeHand();
    hand_.SetPosition(worldPosition);
    hand_.SetActive(true);
    hand_.SetLocalScale({shouldFlip ? -kScale : kScale, kScale, 1});
    hand_.SetLocalEulerAngles(rotation);
    hand_.Require<Canvas>()->SetSortingOrder(sortingOrder);
}

void HandDrawer::Undraw() {
    if (hand_) hand_.SetActive(false);
    onHandTouched_.Clear();
}

void HandDrawer::MakeHand() {
    hand_ = views_.Services().PrefabService().Get({"tutorial/HelperHand.prefab"}, views_.Layers().GetPopupCanvas());
    hand_.Require<Animator>()->On(views_.Life(), "HandTouch", [this] { onHandTouched_.Invoke(); });
}

}  // namespace Vantor
