#pragma once

#include <cstdint>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_restartable.h"

namespace Vantor {

/// Starts the game afresh when it returns after long in the background, and a new session after long without input.
class AppRestart final : public IRestartable {
public:
    explicit AppRestart(ICarServices& services);

    void RestartGame() override;

private:
    void OnInput();
    void OnFocusChanged(bool focused);
    bool IsRestartAllowed() const;
    bool InactivityElapsed() const;
    void CountSession();
    void RestartSession();
    std::int64_t Now() const;

    ICarServices& services_;
    std::int64_t lastPauseTime_;
    std::int64_t lastActionTime_;
    Lifetime lifetime_;  // ends when a restart begins
};

}  // namespace Vantor
