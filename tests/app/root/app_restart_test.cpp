/*
 * Checks which absences lead to a restart and that a restart cuts off work begun by the old
 * services. The first test assembles a process by hand and drives focus, clock and input itself.
 * The second runs a whole AppController through one restart and listens for callbacks that belong
 * to the first run.
 */
#include "app/root/app_restart.h"

#include <gtest/gtest.h>

#include "app/assets/splash_screen_popup_sprite_loader.h"
#include "app/foundation/input_service.h"
#include "app/foundation/rx_service.h"
#include "app/game/contracts/i_game_service.h"
#include "app/root/app_controller.h"
#include "tests/app/support/test_framework.h"
#include "tests/app/support/test_state.h"

namespace Vantor {
namespace {

// A game service cut down to one flag: DestroyActiveGame clears what InGame reports, so a restart
// handler can see whether the level was taken down before it ran. The remaining calls throw, which
// exposes a restart that leans on more of the interface.
struct LevelInProgress final : IGameService {
    bool InGame() const override { return inGame; }
    void DestroyActiveGame() override { inGame = false; }

    Event<>& OnDestroyGame() override { Unused(); }
    IGameViewModel& GameViewModel() const override { Unused(); }
    void SetGameViewModel(std::shared_ptr<IGameViewModel>) override { Unused(); }
    std::shared_ptr<IGame> Game() const override { Unused(); }
    std::shared_ptr<IGame> CreateGame(Rect, std::shared_ptr<Board>, GameInitData) override { Unused(); }
    IGameInput& CreateInput(IGameHud&) override { Unused(); }
    IGameInitProcess& InitProcess() override { Unused(); }
    GameTarget CreateTargetSettings(const TargetData&) const override { Unused(); }
    [[noreturn]] static void Unused() { throw std::logic_error("A restart has no use for this"); }

    bool inGame = true;
};

TEST(AppRestart, FollowsOnlyALongAbsenceFromALevel) {
    const struct {
        std::int64_t away;
        bool inGame;
        const char* heard;
    } cases[] = {{900'000, true, ""}, {900'001, true, "restart"}, {900'001, false, "session"}};
    // The limit itself is still a short absence: 900'000 ms, or 15 minutes, raises nothing. One
    // millisecond more gives a restart inside a level and a session change outside one.
    for (const auto& c : cases) {
        TestProcess device;
        device.process.Create<SplashScreenPopupSpriteLoader>(device.process);
        TestServices services(device.process);
        AddStartedFramework(device, services);
        AddStateWithNewPlayer(services);
        services.GetRuntime().AddScene("Game", [](Runtime&) { return std::make_unique<ISceneOwner>(); });
        services.Create<IGameService, LevelInProgress>().inGame = c.inGame;
        const AppRestart restart(services);
        std::string heard;
        device.process.OnSessionChange().Subscribe(services.Life(), [&] { heard += "session"; });
        device.process.OnAppRestart().Subscribe(services.Life(), [&] {
            heard += "restart";
            EXPECT_FALSE(services.GameService().InGame());
            // Reads the stored copy and not the live state, because the next run has only the
            // store to start from.
            EXPECT_EQ(services.PlayerPrefs().GetEncrypted<GameState>("gs")->daysInRow, 3);
        });
        services.GameStateService().GameState().daysInRow = 3;
        services.GameStateService().SaveAndSync();

        SteppedClock& clock = device.driver.Platform().Clock();
        device.process.ApplicationFocusChanged().Invoke(false);
        clock.SetUtcMilliseconds(clock.UtcMilliseconds() + c.away);
        device.process.ApplicationFocusChanged().Invoke(true);
        // The second hit must add nothing: a repeated signal would leave "restartrestart" in
        // heard.
        for (int i = 0; i < 2; ++i) services.InputService().OnInputDetected().Invoke(InputState::Hit);
        EXPECT_EQ(heard, c.heard) << c.away;
    }
}

TEST(AppRestart, LeavesNoTimerJobOrRequestToCallBack) {
    TestDriver driver;
    AppController app(driver.GetRuntime(), {});
    int runs = 0;
    app.OnServicesReady().Subscribe(app.Process().Life(), [&](ICarServices&) { ++runs; });
    driver.WaitUntil([&] { return runs == 1; });

    ICarServices& old = *app.Services();
    bool calledBack = false;
    const auto callBack = [&](auto...) { calledBack = true; };
    // All four jobs are tied to the old lifetime and started in the same callback that asks for
    // the restart, so they are pending when it comes.
    driver.GetRuntime().EachEndOfFrame(old.Life(), [&](float) {
        old.Rx().Delay(old.Life(), callBack, 0.01F);
        old.Rx().Thread(old.Life(), [] {}, callBack, callBack);
        old.LocalStorageService().SaveUncompressedAsync<Settings>(std::string("{}"), "Late").Then(old.Life(), callBack);
        old.Platform().Http().Send(old.Life(), {.url = "http://server.test/late"}, callBack);
        old.RestartService().RestartGame();
    });
    driver.WaitUntil([&] { return runs == 2; });
    // Runs on well past the 0.01 delay, so that a surviving timer would have fired by now.
    driver.Run(1);
    EXPECT_FALSE(calledBack);
}

}  // namespace
}  // namespace Vantor
