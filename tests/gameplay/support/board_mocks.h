/*
 * Google Mock versions of three interfaces through which the board reaches its surroundings: the
 * view, the clock and the sounds. They have no behaviour of their own, so a test states the calls
 * it expects and the actions they run. Through override, a changed signature in an interface
 * breaks the build here.
 */
#pragma once

#include <gmock/gmock.h>

#include "gameplay/board/i_board_view_base.h"
#include "gameplay/board/i_delay_service.h"
#include "gameplay/board/i_gameplay_sound_events.h"

namespace Jastrel::Gameplay::Mocks {

struct View : IBoardViewBase {
    MOCK_METHOD(void, CreateField, (FieldModel&), (override));
    MOCK_METHOD(void, ShowScoreFx, (int, std::string_view, Point), (override));
    MOCK_METHOD(void, ShowScoreFxDelayed, (int, std::string_view, Point, float), (override));
    MOCK_METHOD(void, RefreshScore, (), (override));
    // Returns a reference, for which Google Mock has no built-in default. A test whose code calls
    // this must supply an action, such as one returning an event it owns.
    MOCK_METHOD(Event<>&, OnScoreRefresh, (), (override));
    MOCK_METHOD(std::vector<float>, GetTileDestroyTimings, (int), (override));
};

// Time does not pass by itself here. A callback handed to Delay, FramesDelay or EachFrame runs
// only if the test's action calls it.
struct Clock : IDelayService {
    MOCK_METHOD(void, Delay, (LifetimeRef, std::function<void()>, float), (override));
    MOCK_METHOD(Task<>, DelayAsync, (LifetimeRef, float), (override));
    MOCK_METHOD(void, FramesDelay, (LifetimeRef, std::function<void()>, int), (override));
    MOCK_METHOD(Task<>, WaitForFramesAsync, (LifetimeRef, int), (override));
    MOCK_METHOD(void, EachFrame, (LifetimeRef, std::function<void(float)>), (override));
};

// These return nothing, so a call without an action simply does nothing.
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

}  // namespace Jastrel::Gameplay::Mocks
