#pragma once

#include "app/play/contracts/level_animations.h"
#include "app/play/flow/stage.h"

namespace Vantor {

/// The board slides in, extra moves are counted up, the fields drop, and the goals are announced and pointed out.
class IntroAnimation final : public IIntroAnimation {
public:
    explicit IntroAnimation(StagePeers peers) : peers_(peers) {}

    void Run(IGame& game, IGameHud& hud, std::function<void()> onFinish) override;
    void Skip(IGame& game) override;

private:
    StagePeers peers_;
};

/// The banner that tells how a level has ended, and after a win the rush hour.
class OutroAnimation final : public IOutroAnimation {
public:
    explicit OutroAnimation(StagePeers peers) : peers_(peers) {}

    void AnimateWon(IGame& game, IGameHud& hud, std::function<void()> onComplete) override;
    void AnimateLost(IGame& game, std::function<void()> onComplete) override;
    bool HasRushHour(const IGame& game) const override;

private:
    StagePeers peers_;
};

}  // namespace Vantor
