#pragma once

#include "app/play/contracts/i_endless_levels_service.h"

namespace Vantor {

class ICarServices;

/// The cycle itself. It keeps its place in the game state, so its two services always offer the same board.
class EndlessLevelsCycle : public IEndlessLevelsService {
public:
    explicit EndlessLevelsCycle(ICarServices& services) : services_(services) {}

    bool IsActive() const override;
    std::shared_ptr<Jastrel::Gameplay::Board> Board() const override;
    int Progress() const override;

    void Play(int freeMoves) override;
    void Won(const IGame& game) override;

protected:
    virtual void Start(std::shared_ptr<Jastrel::Gameplay::Board> board, int freeMoves) = 0;
    /// The win has been paid and counted.
    virtual void Announce(int stars) = 0;

    ICarServices& services_;
};

class EndlessLevelsService final : public EndlessLevelsCycle {
public:
    using EndlessLevelsCycle::EndlessLevelsCycle;

private:
    void Start(std::shared_ptr<Jastrel::Gameplay::Board> board, int freeMoves) override;
    void Announce(int stars) override;
};

class GrandPrixEndlessLevelService final : public EndlessLevelsCycle {
public:
    using EndlessLevelsCycle::EndlessLevelsCycle;

private:
    void Start(std::shared_ptr<Jastrel::Gameplay::Board> board, int freeMoves) override;
    void Announce(int stars) override;
};

}  // namespace Vantor
