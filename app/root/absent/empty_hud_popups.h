/*
 * Answers the HUD's popup requests without showing anything: the level-start request passes its
 * close callback to the inherited Answer, and the other requests return null with no callback to
 * call.
 */
#pragma once

#include "app/contracts/ui/popups/i_hud_popups.h"
#include "app/root/absent/empty_popups.h"

namespace Vantor {

class EmptyHudPopups final : public IHudPopups, EmptyPopups {
public:
    using EmptyPopups::EmptyPopups;

    PopupPtr ShowLevelStart(std::shared_ptr<Board>, GameType, LevelStartSource, Callback onClose, bool) override {
        return Answer(onClose);
    }
    PopupPtr ShowLevelWin(IGame&, bool, bool) override { return nullptr; }
    PopupPtr ShowLevelLose(IGame&, GameExitType) override { return nullptr; }
    PopupPtr ShowOnLevelEnd(IGame&, GameExitType, const LosingFlowConfig*) override { return nullptr; }
    PopupPtr ShowLevelWonCoinAnimation(Vec2, Vec2, int) override { return nullptr; }
};

}  // namespace Vantor
