#pragma once

#include "app/common/contracts/i_application_services.h"
#include "app/play/contracts/level_animations.h"

namespace Vantor {

/// The board slides in, extra moves are counted up, the fields drop, and the goals are announced and pointed out.
class IntroAnimation final : public IIntroAnimation {
public:
    explicit IntroAnimation(IApplicationServices& services) : services_(services) {}

    void Run(IGame& game, IGameHud& hud, std::function<void()> onFinish) override;
    void Skip(IGame& game) override;

private:
    IApplicationServices& services_;
};

/// The banner that tells how a level has ended, and after a win the rush hour.
class OutroAnimation final : public IOutroAnimation {
public:
    explicit OutroAnimation(IApplicationServices& services) : services_(services) {}

    void AnimateWon(IGame& game, IGameHud& hud, std::function<void()> onComplete) override;
    void AnimateLost(IGame& game, std::function<void()> onComplete) override;
    bool HasRushHour(const IGame& game) const override;

private:
    IApplicationServices& services_;
};

}  // namespace Vantor
