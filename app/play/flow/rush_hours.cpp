/*
 * Plays the rush after a win: a background, sparkles around the board and a parade of cars that
 * score one by one. `Run` starts the sparkles beside itself, waits for the parade, reports
 * completion and only then finishes the rush on the controller. The helpers share the stage and
 * the HUD, and the effects are tied to scopes in `Run` and `Parade`, so they end with them.
 */
#include <glm/common.hpp>

#include "app/assets/contracts/i_car_animation_service.h"
#include "app/assets/contracts/i_view_animation_service.h"
#include "app/game/contracts/i_game_hud.h"
#include "app/play/flow/stage.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/platform/i_platform.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "gameplay/field/board_model.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/setup/game_session.h"
#include "gameplay/setup/rush_hour.h"

namespace Vantor {
namespace {

constexpr float kPauseAfterLastCar = 0.23333333F;
constexpr float kFirstSparkleSeconds = 1.5F;
constexpr int kFullBoardSide = 9;

/// The bands of the screen around the board.
std::vector<Rect> FreeAreas(const Stage& stage) {
    const Camera& camera = stage.peers.scene.GetCamera();
    const Rect screen{camera.ViewportToWorld({0, 0}), camera.ViewportToWorld({1, 1})};
    const Point size = stage.game.Model().Dimension();
    const IPositionProvider& places = stage.game.View().PositionProvider();
    // Rows count downwards while world y grows upwards, so the last row gives the lower corner and
    // row 0 the upper one.
    const Rect board{places.GetPosition({0, size.y - 1}), places.GetPosition({size.x - 1, 0})};

    // The band above the board is there for every size, so the list is never empty. A board 7 wide
    // and 9 high adds the left and right bands, a 9 by 9 board adds none.
    std::vector<Rect> areas{{{screen.min.x, board.max.y}, screen.max}};
    if (size.x < kFullBoardSide) {
        areas.push_back({{screen.min.x, board.min.y}, {board.min.x, board.max.y}});
        areas.push_back({{board.max.x, board.min.y}, {screen.max.x, board.max.y}});
    }
    if (size.y < kFullBoardSide) areas.push_back({screen.min, {screen.max.x, board.min.y}});
    return areas;
}

Task<> SpawnSparkles(LifetimeRef /*rush*/, Stage stage) {
    const std::vector<Rect> areas = FreeAreas(stage);
    IRandom& random = stage.peers.random;
    co_await stage.Wait(kFirstSparkleSeconds);
    // The loop has no exit of its own: it stops when the lifetime passed as the first argument
    // ends.
    for (;;) {
        // Each band is equally likely whatever its size. The upper bound of `Range` has to be
        // exclusive, as `at` throws for an index equal to the size.
        const Rect& area = areas.at(static_cast<std::size_t>(random.Range(0, static_cast<int>(areas.size()))));
        const Vec2 place = glm::mix(area.min, area.max, Vec2{random.Value(), random.Value()});
        const AnimationBuilderPtr sparkle = stage.peers.effects->GetRushSparkleAnimation();
        sparkle->SetPosition(Vec3(place, 0)).SetScale(Vec2(1)).PlayAnimation();
        co_await stage.Tick();
    }
}

void ScoreCar(const Stage& stage, IGameHud& hud, const std::string& asset) {
    IRandom& random = stage.peers.random;
    hud.RibbonPanel().MovesLeftAnimator().Decrease();
    // The controller books the car's score, and the HUD shows the returned value in the car's
    // color, shifted a little at random so that successive numbers do not cover each other.
    hud.ShowRushHourScoreFx(RushHour::ScoreCar(stage.game.Session().Controller()),
                            GamePlayCarColorTypes::GetColorFromAsset(asset),
                            {random.Range(-0.3F, 0.3F), random.Range(-0.1F, 0.1F)});
    stage.game.View().Sounds().Rush();
}

// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters): the rush ends with the game, before the HUD.

Task<> Parade(Stage stage, IGameHud& hud) {
    std::vector<std::string> cars;
    for (const Car& car : RushHour::DrawCars(stage.game.Session().Controller())) cars.emplace_back(car.asset);

    SoundClip& traffic = stage.Audio().GetSoundClip("nab_background").Play();
    // Set up before the first wait, so that the traffic noise also stops when the parade is cut
    // short.
    const Finally silence(stage.peers.lifetime, [&traffic] { traffic.Stop(); });
    co_await UntilCalled(stage.Life(), [&](auto done) {
        // Shared, because copies of the callback must all shorten the same list. With cars A, B
        // and C the calls score C, B and A, and the third one empties the list and ends the wait.
        const auto waiting = std::make_shared<std::vector<std::string>>(cars);
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the animator owns the copied callback.
        hud.RibbonPanel().Animator().PlayRush(cars, stage.Life().Guard([stage, &hud, waiting, done] {
            ScoreCar(stage, hud, waiting->back());
            waiting->pop_back();
            if (waiting->empty()) done();
        }));
    });
    co_await stage.Wait(kPauseAfterLastCar);
}

}  // namespace

bool RushHours::ShouldRush(const IGame& game, const ISettingsService& settings) {
    // The level's position matters in regular games alone. With an unlock at 10, regular level 9
    // has no rush and level 10 can have one, if it is earned.
    const bool isUnlocked =
        game.Type() != GameType::RegularGame || game.Position() >= settings.GetParameters().rushHourUnlock;
    return isUnlocked && RushHour::IsEarned(game.Session().Controller());
}

Task<> RushHours::Run(Stage stage, IGameHud& hud, std::function<void()> onComplete) {
    const AnimationBuilderPtr background = stage.peers.banners.GetRushHourBackgroundAnimation();
    background->SetParent(hud.Go()).PlayAnimation();
    const Finally takeAway(stage.peers.lifetime, [background] { background->Finish(); });
    // Nested in the game's life and local to this coroutine, so the sparkles stop when the rush is
    // over, even though the game goes on.
    const Lifetime sparkling(stage.Life());
    // Not awaited: the sparkles never finish by themselves and have to run beside the parade.
    SpawnSparkles(sparkling, stage);

    co_await Parade(stage, hud);
    onComplete();
    // `onComplete` is the caller's code and may have ended the game, in which case the controller
    // is left alone.
    if (stage.Life().Alive()) RushHour::Finish(stage.game.Session().Controller());
}

// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

}  // namespace Vantor
