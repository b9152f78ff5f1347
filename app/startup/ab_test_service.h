/*
 * Holds the number of the player's A/B test, saves each change to the preferences and then tells
 * the listeners.
 */
#pragma once

#include "app/startup/contracts/i_ab_test_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"

namespace Vantor {

class AbTestService final : public IAbTestService {
public:
    static constexpr std::string_view kTestIdKey = "test_id";

    explicit AbTestService(ICarPlayerPrefsService& prefs) : prefs_(prefs) {}

    int TestId() const override { return testId_; }
    Event<int>& OnTestIdSet() override { return onTestIdSet_; }

    void SetTestId(int test) override {
        testId_ = test;
        prefs_.SaveInt(kTestIdKey, test);
        // Comes last, so that a listener that asks TestId() gets the new number.
        onTestIdSet_.Invoke(test);
    }

private:
    ICarPlayerPrefsService& prefs_;
    // The saved number is not read back here; a new object answers kNone until SetTestId is
    // called.
    int testId_ = kNone;
    Event<int> onTestIdSet_;
};

}  // namespace Vantor
