#pragma once

#include <memory>

#include <gmock/gmock.h>

#include "gameplay/board/i_board_view_base.h"
#include "gameplay/board/i_delay_service.h"
#include "gameplay/board/i_gameplay_sound_events.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/targets/i_target_controller.h"

namespace Jastrel::Gameplay::Mocks {

struct View : IBoardViewBase {
    MOCK_METHOD(void, CreateField, (FieldModel&), (override));
    MOCK_METHOD(void, ShowScoreFx, (int, std::string_view, Point), (override));
    MOCK_METHOD(void, ShowScoreFxDelayed, (int, std::string_view, Point, float), (override));
    MOCK_METHOD(void, RefreshScore, (), (override));
    MOCK_METHOD(Event<>&, OnScoreRefresh, (), (override));
    MOCK_METHOD(std::vector<float>, GetTileDestroyTimings, (int), (override));
};

struct Clock : IDelayService {
    MOCK_METHOD(void, Delay, (LifetimeRef, std::function<void()>, float), (override));
    MOCK_METHOD(Task<>, DelayAsync, (LifetimeRef, float), (override));
    MOCK_METHOD(void, FramesDelay, (LifetimeRef, std::function<void()>, int), (override));
    MOCK_METHOD(Task<>, WaitForFramesAsync, (LifetimeRef, int), (override));
    MOCK_METHOD(void, EachFrame, (LifetimeRef, std::function<void(float)>), (override));
};

struct Sounds : IGameplaySoundEvents {
    MOCK_METHOD(void, PlayTowTruckSound, (), (override));
    MOCK_METHOD(void, PlayPoliceSound, (), (override));
    MOCK_METHOD(void, PlayClownSound, (), (override));
    MOCK_METHOD(void, PlayJokerSound, (), (override));
    MOCK_METHOD(void, PlayTrainEscapeSound, (const FieldModel&), (override));
    MOCK_METHOD(void, StartTrainSound, (const FieldModel&), (override));
    MOCK_METHOD(void, StopTrainSound, (const FieldModel&), (override));
    MOCK_METHOD(void, PlayMatchSound, (int), (override));
    MOCK_METHOD(void, PlayTargetCompletedSound, (const GameTarget&), (override));
    MOCK_METHOD(void, PlayTrafficLightToggleSound, (), (override));
    MOCK_METHOD(void, PlayConnectedTrafficLightToggleSound, (), (override));
    MOCK_METHOD(void, PlaySmogAppeared, (), (override));
};

struct Scores : IScoreController {
    MOCK_METHOD(Event<int>&, OnPointsChanged, (), (override));
    MOCK_METHOD(int, Score, (), (const, override));
    MOCK_METHOD(int, RealScore, (), (const, override));
    MOCK_METHOD((const std::map<ScoreType, int>&), CollectedScore, (), (const, override));
    MOCK_METHOD(int, LastCombo, (), (const, override));
    MOCK_METHOD(const CarMultiplyBuffer&, MatchCar, (), (const, override));
    MOCK_METHOD(const CarRunBuffer&, RunCar, (), (const, override));
    MOCK_METHOD(int, GetPoints, (ScoreType), (const, override));
    MOCK_METHOD(void, Refresh, (), (override));
    MOCK_METHOD(void, Add, (ScoreType), (override));
    MOCK_METHOD(void, AddCarMatch, (int), (override));
    MOCK_METHOD(void, AddCarEscape, (), (override));
    MOCK_METHOD(void, AddMultiple, (ScoreType, int), (override));
    MOCK_METHOD(void, Destroy, (), (override));
};

struct Goals : ITargetController {
    MOCK_METHOD(const TargetStrategies&, Strategies, (), (const, override));
    MOCK_METHOD(ProgressModel, Progress, (), (const, override));
    MOCK_METHOD(std::vector<ProgressModel>, Progresses, (), (const, override));
    MOCK_METHOD(bool, CanRun, (), (override));
    MOCK_METHOD(void, Run, (), (override));
    MOCK_METHOD(bool, IsComplete, (), (const, override));
    MOCK_METHOD(void, SetProgressToFinish, (), (override));
    MOCK_METHOD(Event<ITargetStrategy&>&, OnProgressChanged, (), (override));
    MOCK_METHOD(void, Init, (), (override));
    MOCK_METHOD(void, Destroy, (), (override));
};

/// Puts a mock into one of the board's slots.
template <typename Mock, typename Slot>
Mock& Install(BoardControllerBase& board, void (BoardControllerBase::*set)(std::unique_ptr<Slot>)) {
    auto owned = std::make_unique<testing::NiceMock<Mock>>();
    Mock& mock = *owned;
    (board.*set)(std::move(owned));
    return mock;  // NOLINT(clang-analyzer-cplusplus.NewDelete): the board keeps what it is given
}

}  // namespace Jastrel::Gameplay::Mocks
