#pragma once

#include <gmock/gmock.h>

#include "app/foundation/time_service.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_level_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_boards_data_service.h"
#include "tests/app/support/economy_services.h"
#include "tests/app/support/test_services.h"

namespace Vantor {

/// The economy on the real state services, with two episodes and round numbers of its own.
class EconomyFixture : public testing::Test {
protected:
    static constexpr int kHardLevel = 5;
    static constexpr int kLastLevel = 30;

    /// Boards have their position as their id, and give stars at 1000, 2000 and 3000.
    static void UseSmallContent(Settings& settings) {
        auto& boards = settings.boards.emplace();
        for (int position = 1; position <= kLastLevel; ++position) {
            Board& board = *boards.emplace_back(std::make_shared<Board>());
            board.id = board.position = position;
            board.boardVersion = 1;
            board.testId = -1;
            board.isHard = position == kHardLevel;
            board.boardData = std::make_shared<BoardData>();
            board.boardData->conversion = kCurrentBoardConversion;
        }
        settings.episodes->resize(2);
        settings.boosts.reset();
        settings.endlessLevels.reset();
        settings.rewardRushTutorial = nullptr;
        settings.gatekeeper->front()->garageUnlockLevel = 20;
        settings.gatekeeper->front()->endlessLevelActive = true;

        Parameters& parameters = *settings.parameters->front();
        parameters.startCoins = 100;
        parameters.maxLifes = 5;
        parameters.refillCost = 60;
        parameters.refillDuration = 1'800'000;
        parameters.maxFuels = 3;
        parameters.refillFuel = 2;
        parameters.refillFuelCost = 70;
        parameters.fuelRefillDuration = 600'000;
        parameters.regularLevelCoins = 10;
        parameters.hardLevelCoins = 25;
        parameters.boostUnlockBonus = 3;
    }

    void Start(const EditSettings& edit = {}) {
        AddEconomyWithNewPlayer(services, [&](Settings& settings) {
            UseSmallContent(settings);
            if (edit) edit(settings);
        });
    }

    GameState& State() { return services.GameStateService().GameState(); }
    std::int64_t Now() { return services.TimeService().Time(); }
    void SetLevel(int level) { State().playerProgress.scores.resize(level, -1); }

    /// Lets a requested save happen, and then installs what is on the device as a new state.
    void Reload() {
        app.driver.Step(2);
        services.GameStateService().Load();
    }

    /// Installs a copy of the state as it is now, as a synchronisation does.
    void ReplaceState() {
        services.GameStateService().SaveAndSync();
        Reload();
    }

    /// The jump, and then the second or so in which timers notice it.
    void Wait(double seconds) {
        app.driver.SkipTime(seconds);
        app.driver.Run(1.1f);
    }

    template <class T>
    std::vector<T>& Record(Event<T>& event) {
        const auto values = std::make_shared<std::vector<T>>();
        event.Subscribe(services.Life(), [values](T value) { values->push_back(value); });
        return *values;
    }

    TestProcess app;
    TestServices services{app.process};
};

}  // namespace Vantor
