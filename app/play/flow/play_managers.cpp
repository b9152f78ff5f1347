/*
 * Defines what sets the game types apart: the resource a start costs, the source of the seeds,
 * where the level number comes from and who is told of a start, a win or a loss. PlayManagerOf
 * fixes the type, resource and seeds at compile time, and the classes below it fill in the hooks
 * that PlayManager calls. Init asks for Level and Id, StartGame calls OnBegin, and the endings
 * call OnWon or OnLost.
 */
#include "app/play/flow/play_managers.h"

#include <type_traits>

#include "app/analytics/contracts/i_apps_flyer_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/play/contracts/i_endless_levels_service.h"
#include "app/play/contracts/i_level_score_service.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/economy/resource_controllers.h"
#include "app/play/flow/seeds_provider.h"

namespace Vantor {

namespace {

// Resource and Seeds are chosen by template argument, so a new game type needs no constructor code
// unless its resource takes arguments of its own.
template <Vantor::GameType kType, class Resource, class Seeds>
class PlayManagerOf : public PlayManager {
public:
    PlayManagerOf(const PlayPeers& peers, const SeedsProvider::Peers& seeds)
        : PlayManager(peers, kType, CreateResource(peers), std::make_unique<Seeds>(seeds)) {}

private:
    // Static and given the peers as a parameter, because it runs while the base class is still
    // being constructed and peers_ does not exist yet. The lives and the fuel are passed on as
    // late handles, not looked up here.
    static std::unique_ptr<IResourceController> CreateResource(const PlayPeers& peers) {
        if constexpr (std::is_same_v<Resource, LifeResourceController>) {
            return std::make_unique<LifeResourceController>(peers.lives);
        } else if constexpr (std::is_same_v<Resource, FuelResourceController>) {
            return std::make_unique<FuelResourceController>(peers.fuel);
        } else {
            return std::make_unique<Resource>();
        }
    }
};

class DefaultPlayManager final
    : public PlayManagerOf<GameType::RegularGame, LifeResourceController, DefaultSeedProvider> {
    using PlayManagerOf::PlayManagerOf;

    // The position of the game just built, so it holds a real level once Init has created the
    // game.
    int Level() const override { return Position(); }
    // From now on the level counts as played.
    void OnBegin() override { peers_.scores->SetScore(0, Position()); }
    void OnWon(const IGame& game) override { peers_.levels->LevelWon(game); }
};

// Left open for the Grand Prix manager below, which inherits its level number, its cost and its
// seeds.
class EndlessLevelPlayManager
    : public PlayManagerOf<GameType::EndlessLevels, LifeResourceController, DefaultSeedProvider> {
    using PlayManagerOf::PlayManagerOf;

    // Progress counts from 0 here: with a progress of 4, level 5 is about to be played.
    int Level() const override { return peers_.endless->Progress() + 1; }
    void OnWon(const IGame& game) override { peers_.endless->Won(game); }
};

/// An endless level in all but where its win is recorded and what it started as.
class GrandPrixEndlessLevelPlayManager final : public EndlessLevelPlayManager {
    using EndlessLevelPlayManager::EndlessLevelPlayManager;

    // GameType still gives EndlessLevels for this manager, so code that must tell the two apart
    // has to ask StartedAs.
    Vantor::GameType StartedAs() const override { return Vantor::GameType::GoldenGrandPrix; }
    void OnWon(const IGame& game) override { peers_.grandPrixEndless->Won(game); }
};

/// `kRush` picks the event from the live ops; `kMidLevel` is the one that counts as half-way.
template <Vantor::GameType kType, auto kRush, int kMidLevel>
class RushPlayManager final : public PlayManagerOf<kType, EmptyResourceController, RewardRushSeedProvider> {
    using RushPlayManager::PlayManagerOf::PlayManagerOf;

    // kRush is a pointer to a member function of the live ops, called afresh on each use, so
    // nothing is looked up before play. The base depends on template parameters, hence the this->
    // on its members.
    auto& Rush() const { return ((*this->peers_.liveOps).*kRush)(); }

    int Level() const override { return Rush().Level(); }
    int Id() const override { return Rush().Id(); }
    void OnWon(const IGame&) override { Rush().Win(); }
    void OnLost() override { Rush().Lose(); }

    // Runs once the intro is over, so a level given up before then is not reported. Without an
    // attribution service nothing is.
    void OnBegin() override {
        IAppsFlyerService* const attribution = this->peers_.attribution.Find();
        if (attribution == nullptr) return;
        if (Level() == 1) attribution->Helper().RewardRushStarted();
        // kMidLevel is 3 for RewardRush and 7 for RewardRushExtended. Replaying that level reports
        // it again, as no record is kept here.
        if (Level() == kMidLevel) attribution->Helper().RewardRushMidLevel();
    }
};

using RewardRushManager = RushPlayManager<GameType::RewardRush, &ILiveOpsService::RewardRush, 3>;
using RewardRushExtendedPlayManager =
    RushPlayManager<GameType::RewardRushExtended, &ILiveOpsService::RewardRushExtended, 7>;

// Costs fuel where the two rush types use the empty resource. OnLost is not overridden, so the
// event hears of wins but not of losses.
class TropicalAdventurePlayManager final
    : public PlayManagerOf<GameType::TropicalAdventure, FuelResourceController, TropicalAdventureSeedProvider> {
    using PlayManagerOf::PlayManagerOf;

    int Level() const override { return peers_.liveOps->TropicalAdventure().Level(); }
    int Id() const override { return peers_.liveOps->TropicalAdventure().Id(); }
    void OnWon(const IGame&) override { peers_.liveOps->TropicalAdventure().Win(); }
};

}  // namespace

// The key is the type under which a game is started, and the service looks managers up by it.
PlayManagers CreatePlayManagers(const PlayPeers& peers, const SeedsProvider::Peers& seeds) {
    PlayManagers managers;
    managers[GameType::RegularGame] = std::make_unique<DefaultPlayManager>(peers, seeds);
    managers[GameType::RewardRush] = std::make_unique<RewardRushManager>(peers, seeds);
    managers[GameType::EndlessLevels] = std::make_unique<EndlessLevelPlayManager>(peers, seeds);
    // The one entry whose key differs from the manager's own GameType, which is EndlessLevels.
    managers[GameType::GoldenGrandPrix] = std::make_unique<GrandPrixEndlessLevelPlayManager>(peers, seeds);
    managers[GameType::TropicalAdventure] = std::make_unique<TropicalAdventurePlayManager>(peers, seeds);
    managers[GameType::RewardRushExtended] = std::make_unique<RewardRushExtendedPlayManager>(peers, seeds);
    return managers;
}

}  // namespace Vantor
