#include "app/play/flow/play_managers.h"

#include "app/analytics/contracts/i_apps_flyer_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/play/contracts/i_endless_levels_service.h"
#include "app/play/contracts/i_level_score_service.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/economy/resource_controllers.h"
#include "app/play/flow/seeds_provider.h"

namespace Vantor {

namespace {

template <Vantor::GameType kType, class Resource, class Seeds>
class PlayManagerOf : public PlayManager {
public:
    explicit PlayManagerOf(ICarServices& services)
        : PlayManager(services, kType, std::make_unique<Resource>(services),
                      std::make_unique<Seeds>(SeedsPeers(services))) {}
};

class DefaultPlayManager final
    : public PlayManagerOf<GameType::RegularGame, LifeResourceController, DefaultSeedProvider> {
    using PlayManagerOf::PlayManagerOf;

    int Level() const override { return Position(); }
    // From now on the level counts as played.
    void OnBegin() override { services_.LevelScore().SetScore(0, Position()); }
    void OnWon(const IGame& game) override { services_.LevelService().LevelWon(game); }
};

class EndlessLevelPlayManager
    : public PlayManagerOf<GameType::EndlessLevels, LifeResourceController, DefaultSeedProvider> {
    using PlayManagerOf::PlayManagerOf;

    int Level() const override { return services_.EndlessLevels().Progress() + 1; }
    void OnWon(const IGame& game) override { services_.EndlessLevels().Won(game); }
};

/// An endless level in all but where its win is recorded and what it started as.
class GrandPrixEndlessLevelPlayManager final : public EndlessLevelPlayManager {
    using EndlessLevelPlayManager::EndlessLevelPlayManager;

    Vantor::GameType StartedAs() const override { return Vantor::GameType::GoldenGrandPrix; }
    void OnWon(const IGame& game) override { services_.GrandPrixEndlessLevels().Won(game); }
};

/// `kRush` picks the event from the live ops; `kMidLevel` is the one that counts as half-way.
template <Vantor::GameType kType, auto kRush, int kMidLevel>
class RushPlayManager final : public PlayManagerOf<kType, EmptyResourceController, RewardRushSeedProvider> {
    using RushPlayManager::PlayManagerOf::PlayManagerOf;

    auto& Rush() const { return (this->services_.LiveOps().*kRush)(); }

    int Level() const override { return Rush().Level(); }
    int Id() const override { return Rush().Id(); }
    void OnWon(const IGame&) override { Rush().Win(); }
    void OnLost() override { Rush().Lose(); }

    void OnBegin() override {
        IAppsFlyerService* const attribution = this->services_.template Find<IAppsFlyerService>();
        if (attribution == nullptr) return;
        if (Level() == 1) attribution->Helper().RewardRushStarted();
        if (Level() == kMidLevel) attribution->Helper().RewardRushMidLevel();
    }
};

using RewardRushManager = RushPlayManager<GameType::RewardRush, &ILiveOpsService::RewardRush, 3>;
using RewardRushExtendedPlayManager =
    RushPlayManager<GameType::RewardRushExtended, &ILiveOpsService::RewardRushExtended, 7>;

class TropicalAdventurePlayManager final
    : public PlayManagerOf<GameType::TropicalAdventure, FuelResourceController, TropicalAdventureSeedProvider> {
    using PlayManagerOf::PlayManagerOf;

    int Level() const override { return services_.LiveOps().TropicalAdventure().Level(); }
    int Id() const override { return services_.LiveOps().TropicalAdventure().Id(); }
    void OnWon(const IGame&) override { services_.LiveOps().TropicalAdventure().Win(); }
};

}  // namespace

SeedsProvider::Peers SeedsPeers(const ICarServices& services) {
    return {.time = Late<ITimeService>(services),
            .storage = Late<ILocalStorageService>(services),
            .state = Late<IGameStateService>(services),
            .churn = Late<IChurnReturnService>(services),
            .episodes = Late<IEpisodeService>(services),
            .levels = Late<ILevelService>(services)};
}

PlayManagers CreatePlayManagers(ICarServices& services) {
    PlayManagers managers;
    managers[GameType::RegularGame] = std::make_unique<DefaultPlayManager>(services);
    managers[GameType::RewardRush] = std::make_unique<RewardRushManager>(services);
    managers[GameType::EndlessLevels] = std::make_unique<EndlessLevelPlayManager>(services);
    managers[GameType::GoldenGrandPrix] = std::make_unique<GrandPrixEndlessLevelPlayManager>(services);
    managers[GameType::TropicalAdventure] = std::make_unique<TropicalAdventurePlayManager>(services);
    managers[GameType::RewardRushExtended] = std::make_unique<RewardRushExtendedPlayManager>(services);
    return managers;
}

}  // namespace Vantor
