#pragma once

#include <vector>

#include "app/foundation/rx_service.h"
#include "app/game/contracts/i_game.h"
#include "app/ui/hand_drawer.h"
#include "gameplay/behaviours/i_behaviour.h"
#include "gameplay/phases/input_state.h"

namespace Vantor {

/// Points a hesitating player to the arrows to tap, one after another. Sending a booster in ends it.
class TutorialPromptBehaviour final : public IBehaviour {
public:
    static constexpr float kHandDelay = 2;

    TutorialPromptBehaviour(HandDrawer& hand, RxService& rx, IGame& game, std::vector<Point> promptPoints);

    void Init() override;
    void MoveFinished() override;
    void Destroy() override;

private:
    void OnBeforeSpawn(PlayerInputType type, Point arrow);
    void DrawHandLater();
    void DrawHand();
    void Detach();

    HandDrawer& hand_;
    RxService& rx_;
    IGame& game_;
    std::vector<Point> promptPoints_;
    bool shouldShowInstant_ = false;  // the player tapped another arrow than the one shown
    bool destroyed_ = false;
    Lifetime lifetime_;
    Lifetime pendingHand_{lifetime_};
};

}  // namespace Vantor
