/*
 * Declares the endless cycle as a base class with two open steps, and the two services that fill
 * them in. The base reads its progress from the game state and has no counter of its own. `Play`
 * calls `Start` only while the cycle is active and with a board that is not null; `Won` calls
 * `Announce` as its last step.
 */
#pragma once

#include "app/common/contracts/service_slots.h"
#include "app/play/contracts/i_endless_levels_service.h"

namespace Vantor {

class IBoardService;
class ICoinsService;
class IEpisodeService;
class IGameStateService;
class ILeaderboardService;
class ILevelScoreService;
class ILiveOpsService;
class IMapScreen;
class IPlayService;
class ISettingsService;
struct GrandPrixSlot;

/// The cycle itself. It keeps its place in the game state, so its two services always offer the same board.
class EndlessLevelsCycle : public IEndlessLevelsService {
public:
    // The constructor only stores these; the `Late` ones are first used when a method needs them.
    struct Peers {
        IGameStateService& state;
        ISettingsService& settings;
        IBoardService& boards;
        Late<IEpisodeService> episodes;
        Late<ILevelScoreService> scores;
        Late<ICoinsService> coins;
        Late<ILiveOpsService> liveOps;
        Late<IPlayService> play;
        /// Absent from a container without a map.
        Late<IMapScreen> map;
        Late<ILeaderboardService, GrandPrixSlot> grandPrixLeague;
    };

    EndlessLevelsCycle(LifetimeRef lifetime, Peers peers) : lifetime_(lifetime), peers_(std::move(peers)) {}

    bool IsActive() const override;
    // The type is written out in full because inside the class the name `Board` means this method.
    std::shared_ptr<Jastrel::Gameplay::Board> Board() const override;
    int Progress() const override;

    void Play(int freeMoves) override;
    void Won(const IGame& game) override;

protected:
    virtual void Start(std::shared_ptr<Jastrel::Gameplay::Board> board, int freeMoves) = 0;
    /// The win has been paid and counted.
    virtual void Announce(int stars) = 0;

    LifetimeRef lifetime_;
    Peers peers_;
};

class EndlessLevelsService final : public EndlessLevelsCycle {
public:
    using EndlessLevelsCycle::EndlessLevelsCycle;

private:
    void Start(std::shared_ptr<Jastrel::Gameplay::Board> board, int freeMoves) override;
    // The number of stars goes unused: the map learns only that there was a win.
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
