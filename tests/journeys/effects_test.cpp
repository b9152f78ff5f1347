/*
 * Plays the effects of the board's and the HUD's animation services from start to end in a running
 * game, and fails where a call throws. Each test first collects its builders in a vector, and
 * nothing plays until the vector is full. The fixture's helper then takes them one at a time:
 * parent, play, finish, dispose. Every wait goes through the fixture's one game, which also
 * supplies the services and the sprite.
 */
#include <gtest/gtest.h>

#include "app/assets/contracts/i_car_animation_service.h"
#include "app/assets/contracts/i_view_animation_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_car_services.h"
#include "engine/ui/canvas.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "tests/journeys/support/running_game.h"

namespace Vantor {
namespace {

// The code and the content meet by name alone: templates, clips, parameters and parts.
struct RealEffects : testing::Test {
    void ExpectEachPlaysToItsEnd(const std::vector<AnimationBuilderPtr>& effects, Node parent = {}) {
        for (std::size_t i = 0; i < effects.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "effect " << i);
            // The finish is asked for only once the play has completed. A throw in either step
            // fails this effect alone, and the loop goes on to the next.
            EXPECT_NO_THROW(Await(effects[i]->SetParent(parent).PlayAnimationAsync());
                            Await(effects[i]->FinishAsync()));
            // Outside the check, so that an effect that threw is disposed of too before the next
            // one starts.
            effects[i]->Dispose();
        }
    }

    // The task may be a temporary: it lives until the whole call returns, so the reference in the
    // lambda holds through the wait.
    void Await(const Task<Node>& task) {
        game.WaitUntil([&] { return task.IsCompleted(); }, "the end of the clip");
    }

    // The order matters: the services come from the game and the sprite from the services, and
    // they are destroyed in reverse.
    RunningGame game;
    ICarServices& services = game.Services();
    Sprite sprite = services.SpriteFactoryService().Get(UiType::IconCoin);
};

TEST_F(RealEffects, OnTheBoard) {
    ICarAnimationService& board = services.CarAnimationService();
    std::vector effects{board.GetSleepAnimation(),
                        board.GetBlockadeAnimation(0),
                        board.GetBlockadeAnimation(1),
                        board.GetBlockadeAnimation(2),
                        board.GetTarAnimation(),
                        board.GetTarpaulinAnimation(sprite),
                        board.GetHatStartAnimation(),
                        board.GetHatGatheredAnimation(),
                        board.GetPoliceLight(),
                        board.GetRollerAnimation(),
                        board.GetDriveSmokeAnimation(),
                        board.GetRushSparkleAnimation(),
                        board.GetSnowStartAnimation(),
                        board.GetSnowEndAnimation(),
                        board.GetGrassStartAnimation(),
                        board.GetJokerSplashAnimation(),
                        board.GetClownAnimation({0, 0}, {1, 1}),
                        board.GetCarBoom({0, 0}, {1, 1}),
                        board.GetHelicopterAnimation()};
    // These follow the 19 above, so a failure traced as "effect 21" is the big plane with `true`.
    for (const bool front : {false, true}) {
        effects.emplace_back(board.GetBigPlaneAnimation())->SetParameterBool(front);
        effects.emplace_back(board.GetSmallPlaneAnimation())->SetParameterBool(front);
    }
    ExpectEachPlaysToItsEnd(effects);
}

TEST_F(RealEffects, OverTheHud) {
    IViewAnimationService& hud = services.ViewAnimationService();
    std::vector effects{hud.GetSingleRuleBannerAnimation("Goal", sprite),
                        hud.GetDoubleTargetRuleBannerAnimation("Goals", {sprite, sprite}),
                        hud.GetEndOfSpaceBannerAnimation("Full"), hud.GetResultBannerAnimation(true, "Level 1", "Won"),
                        hud.GetResultBannerAnimation(false, "Level 1", "Lost")};
    // Five banners come first, so the first colour's pair is effects 5 and 6, the next one's 7 and
    // 8.
    for (const FieldColor color : EnumValues<FieldColor>()) {
        effects.push_back(hud.GetScoreAnimation(10, GamePlayCarColorTypes::AsText(color)));
        effects.push_back(hud.GetRushHourScoreAnimation(10, GamePlayCarColorTypes::AsText(color)));
    }
    for (const char* const combo : {"ComboBeep", "ComboHonk", "ComboVroom", "ComboWhoosh", "ComboZing"}) {
        effects.push_back(hud.GetComboTextAnimation(combo));
    }
    // One canvas is the parent of all of them in turn.
    ExpectEachPlaysToItsEnd(effects, CreateScreenCanvas(game.GetScene(), "Hud"));
}

}  // namespace
}  // namespace Vantor
