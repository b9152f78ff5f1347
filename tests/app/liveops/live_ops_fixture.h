#pragma once

#include <filesystem>
#include <memory>

#include <gmock/gmock.h>

#include "app/analytics/analytics_service.h"
#include "app/analytics/apps_flyer_service.h"
#include "app/analytics/creation.h"
#include "app/analytics/live_ops_analytics.h"
#include "app/foundation/time_service.h"
#include "app/liveops/board_events/reward_rush_tutorial.h"
#include "app/liveops/creation.h"
#include "app/liveops/live_ops_service.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/creation.h"
#include "app/play/flow/play_service.h"
#include "app/play/progress/continues_play_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "shared/storage/files.h"
#include "tests/app/support/absent/absent_services.h"
#include "tests/app/support/absent/empty_events.h"
#include "tests/app/support/absent/empty_live_ops.h"
#include "tests/app/support/economy_services.h"
#include "tests/app/support/test_framework.h"
#include "tests/app/support/test_services.h"

namespace Vantor {

/// What a test adds to the live ops.
struct With {
    bool tutorial = false;   ///< else the variant that never blocks
    bool analytics = false;  ///< the live-op analytics over a started framework, else none
};

/// The live ops over the real state, economy and play services and the built-in calendar, on the headless clock.
/// `Relaunch` is a new process on the same device: whatever was not saved by then is lost, as when the game is
/// killed, and the clock may be put back (within one process the app clock never goes back).
class LiveOpsFixture : public testing::Test {
protected:
    static constexpr std::int64_t kWeek = 604'800'000;
    /// Monday 2030-01-07 00:00 UTC, a week's edge of the calendar.
    static constexpr std::int64_t kWeekEdge = 1'893'974'400'000;

    LiveOpsFixture() { NewProcess(kWeekEdge + kWeek / 2); }

    /// Every event from level 1, unless `edit` says otherwise.
    void Start(const EditSettings& edit = {}, With with = {}) {
        edit_ = edit;
        with_ = with;
        Build();
    }

    void Relaunch() { Relaunch(Now()); }
    /// The process ends here: nothing that is not on the device yet is written, not even a save asked for.
    void KillAndRelaunch() {
        const Jastrel::Shared::TemporaryFolder written;
        std::filesystem::copy(data_.Path(), written.Path(), std::filesystem::copy_options::recursive);
        services_.reset();
        std::filesystem::remove_all(data_.Path());
        std::filesystem::copy(written.Path(), data_.Path(), std::filesystem::copy_options::recursive);
        Relaunch();
    }
    void Relaunch(std::int64_t now) {
        services_.reset();
        NewProcess(now);
        Build();
    }

    ICarServices& Services() { return *services_; }
    LiveOpsService& LiveOps() { return static_cast<LiveOpsService&>(services_->LiveOps()); }
    GameState& State() { return services_->GameStateService().GameState(); }
    int Coins() { return services_->Coins().Coins(); }

    TestDriver& Driver() { return app_->driver; }
    void SetNow(std::int64_t now) { Driver().Platform().Clock().SetUtcMilliseconds(now); }
    std::int64_t Now() { return Driver().Platform().Clock().UtcMilliseconds(); }

    /// A synchronisation run, as at start-up.
    void Synchronise() { services_->UpdateService().Load(); }
    /// New content, as a synchronisation brings: the built-in one, changed by `edit`.
    void InstallContent(const EditSettings& edit) { InstallBuiltInContent(*services_, edit); }
    void SetLevel(int level) { State().playerProgress.scores.resize(level, -1); }

private:
    void NewProcess(std::int64_t now) {
        app_.reset();
        app_ = std::make_unique<TestProcess>(HeadlessOptions{.dataFolder = data_.Path()});
        SetNow(now);
    }

    void Build() {
        services_.reset();
        services_ = std::make_unique<TestServices>(app_->process);
        ICarServices& services = *services_;
        if (with_.analytics) AddStartedFramework(*app_, services);
        AddStateServices(services);
        AddEconomyServices(services);
        services.Create<IPlayService, PlayService>(PlayPeersOf(services), SeedsPeersOf(services));
        if (with_.tutorial) {
            CreateRewardRushTutorialService(services);
        } else {
            services.Create<IRewardRushTutorialService, EmptyRewardRushTutorialService>();
        }
        services.Create<IStarRaceService, EmptyStarRaceService>();
        services.Create<ILiveOpsService, LiveOpsService>(LiveOpsPeersOf(services));
        if (with_.analytics) {
            services.Create<IFunnelService, FunnelService>(services.Life(), FunnelPeersOf(services));
            services.Create<IContinuesPlayService, ContinuesPlayService>(
                services.Life(), services.GameStateService(), services.TimeService(), services.FunnelService());
            services.Create<IAppsFlyerService, AppsFlyerService>(services.Life(), AttributionPeersOf(services)).Init();
            const AnalyticsPeers reads(services, services.Process());
            IAgregateEventBuilder& events =
                services.Create<IAnalyticsService, AnalyticsService>(reads).Helper().EventBuilder();
            CreateEventAnalytics(services, reads, events);
        }
        AddAbsentServices(services);
        InstallBuiltInContent(services, [this](Settings& settings) {
            for (auto& model : *settings.rewardRush) model->minLevel = 1;
            for (auto& model : *settings.extendedRewardRush) model->minLevel = 1;
            for (auto& model : *settings.eventMiniEpisode) model->minLevel = 1;
            if (edit_) edit_(settings);
        });
        services.GameStateService().Load();
        Synchronise();
    }

    Jastrel::Shared::TemporaryFolder data_;
    std::unique_ptr<TestProcess> app_;
    EditSettings edit_;
    With with_;
    std::unique_ptr<TestServices> services_;
};

}  // namespace Vantor
