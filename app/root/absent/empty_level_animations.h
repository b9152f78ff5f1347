/*
 * Replaces a level's opening and closing animations with their end results. Run sets the scene
 * through Skip, shows the next car and calls onFinish before it returns; the outro does the same
 * with its completion callback. A caller's continuation therefore runs inside the call, on the
 * same stack.
 */
#pragma once

#include "app/contracts/game/i_board_view.h"
#include "app/contracts/game/i_game.h"
#include "app/contracts/hud/i_game_hud.h"
#include "app/contracts/i_application_services.h"
#include "app/contracts/play/level_animations.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "gameplay/phases/start/create_field_helper.h"
#include "gameplay/setup/game_session.h"

namespace Vantor {

/// The board, its fields and the next car are simply there.
class EmptyIntroAnimation final : public IIntroAnimation {
public:
    explicit EmptyIntroAnimation(IApplicationServices& services) : services_(services) {}

    void Run(IGame& game, IGameHud& hud, std::function<void()> onFinish) override {
        // The field views must exist before onFinish lets the game go on.
        Skip(game);
        hud.RibbonPanel().Animator().ShowCar(game.Session().NextCar());
        onFinish();
    }

    void Skip(IGame& game) override {
        // Drops any earlier camera offset, so the board is seen from the origin.
        services_.GetScene().GetCamera().GetNode().SetPosition(Vec2(0));
        for (FieldModel* field : game.Model().GameFields()) {
            if (CreateFieldHelper::ShouldCreateField(*field, game.Controller())) game.View().CreateField(*field);
        }
    }

private:
    IApplicationServices& services_;
};

class EmptyOutroAnimation final : public IOutroAnimation {
public:
    void AnimateWon(IGame&, IGameHud&, std::function<void()> onComplete) override { onComplete(); }
    void AnimateLost(IGame&, std::function<void()> onComplete) override { onComplete(); }
};

}  // namespace Vantor
