#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/foundation/entrance_register_action_service.h"
#include "app/liveops/contracts/i_live_op.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/model/kestrel_live_op_models.h"
#include "app/liveops/model/live_op_models.h"
#include "app/ui/contracts/i_popup.h"

namespace Vantor {

class IApplicationServices;
class ICarViews;
class IProgressEvent;
class IStarRace;
class IWinStreakEvent;

/// How often an event's screens tell its time left.
inline constexpr double kTimeLeftTickMilliseconds = 500;

/// Follows one event's occurrence and, while one runs, tells its time left every `kTimeLeftTickMilliseconds`.
template <class T>
class BaseLiveOpViewController : public virtual IBaseLiveOpViewController {
public:
    BaseLiveOpViewController(IApplicationServices& services, ILiveOpManager<T>& manager);

    /// Negative once the finish time has passed: views clamp it.
    std::int64_t RemainingTime() const override;
    Event<std::int64_t>& OnTimeChanged() override { return onTimeChanged_; }

protected:
    IApplicationServices& Services() const { return services_; }
    ILiveOpManager<T>& Manager() const { return manager_; }

private:
    void OnEntityChanged(const LiveOpEntity<T>& entity);

    IApplicationServices& services_;
    ILiveOpManager<T>& manager_;
    Event<std::int64_t> onTimeChanged_;
    std::optional<Lifetime> interval_;
    Lifetime life_;
};

/// What tells one introductor from another.
struct IntroductorTraits {
    std::string lastShowTimePrefKey;
    EntranceOrder order{};
    DeepLink deepLink = DeepLink::none;
    /// Null when no popup opened.
    std::function<PopupPtr()> showIntro;
    /// An extra condition; none means always.
    std::function<bool()> canShow;
};

/// Shows an event's intro at most once per interval, while an occurrence runs that is not about to end.
template <class T>
class LiveOpIntroductor final : public ILiveOpIntroductor {
public:
    static constexpr std::int64_t kIntroShowBarrierInMinutes = 5;
    /// Milliseconds per stored second.
    static constexpr std::int64_t kTimestampModifier = 1000;

    LiveOpIntroductor(IApplicationServices& services, const LiveOpsViewServices& events, ILiveOpManager<T>& manager,
                      IntroductorTraits traits);

    bool ShowMapIfShould() override;
    /// A tutorial skips the rules, but an intro needs an occurrence to tell of.
    bool ShowIntroIfShould(bool isTutorial) override;

private:
    bool IsEnding(const LiveOpEntity<T>& entity) const;
    bool IsOnCooldown() const;

    IApplicationServices& services_;
    ILiveOpManager<T>& manager_;
    IntroductorTraits traits_;
    Lifetime life_;
};

template <class T>
class LiveOpViewController : public BaseLiveOpViewController<T>, public virtual ILiveOpViewController {
public:
    LiveOpViewController(IApplicationServices& services, ILiveOpManager<T>& manager,
                         std::unique_ptr<ILiveOpIntroductor> introductor)
        : BaseLiveOpViewController<T>(services, manager), introductor_(std::move(introductor)) {}

    ILiveOpIntroductor& Introductor() override { return *introductor_; }

private:
    std::unique_ptr<ILiveOpIntroductor> introductor_;
};

/// Greets the player with the progress event: its reward once a step is done, and the event at the first start.
class ProgressEventViewController final : public BaseLiveOpViewController<ProgressEventKestrelModel> {
public:
    ProgressEventViewController(IApplicationServices& services, LiveOpsViewServices events, IProgressEvent& event,
                                ICarViews& views);

    bool ShowPopupIfCan();
    bool ShowPopupOnStartup();

private:
    void OnRewardsPopupClosed();

    LiveOpsViewServices events_;
    IProgressEvent& event_;
    ICarViews& views_;
    Lifetime life_;
};

class StarRaceViewController final : public LiveOpViewController<StarRaceModel>, public IStarRaceViewController {
public:
    StarRaceViewController(IApplicationServices& services, IStarRace& race,
                           std::unique_ptr<ILiveOpIntroductor> introductor, IStarRaceResultPresenter& presenter);

    IStarRaceResultPresenter& Presenter() override { return presenter_; }
    /// "7/10" while qualifying, then the stars alone.
    std::string GetScore() const override;

private:
    IStarRaceResultPresenter& presenter_;
};

/// Opens the win streak's popup at the first start of a streak, and on the map after its tier rose.
class WinStreakEventViewController final : public BaseLiveOpViewController<WinStreakEventKestrelModel> {
public:
    WinStreakEventViewController(IApplicationServices& services, const LiveOpsViewServices& events,
                                 IWinStreakEvent& event, ICarViews& views);

    bool IsReadyToShow() const;
    bool ShowMapPopupIfCan();
    bool ShowStartupPopupIfCan();
    /// False when no popup opened.
    bool ShowWinStreakEventPopup();

private:
    IWinStreakEvent& event_;
    ICarViews& views_;
    Lifetime life_;
};

/// The events' view controllers, made once for the run in the order in which they join the entrance.
class LiveOpsViewController final : public ILiveOpsViewController {
public:
    explicit LiveOpsViewController(ICarViews& views);
    ~LiveOpsViewController() override;

    ILiveOpViewController& RewardRush() override { return *rewardRush_; }
    ILiveOpViewController& RewardRushExtended() override { return *rewardRushExtended_; }
    ILiveOpViewController& TropicalAdventure() override { return *tropicalAdventure_; }
    IBaseLiveOpViewController& ProgressEvent() override { return *progressEvent_; }
    IStarRaceViewController& StarRace() override { return *starRace_; }
    IBaseLiveOpViewController& WinStreakEvent() override { return *winStreakEvent_; }

private:
    std::unique_ptr<LiveOpViewController<RewardRushModel>> rewardRush_;
    std::unique_ptr<LiveOpViewController<RewardRushExtendedModel>> rewardRushExtended_;
    std::unique_ptr<LiveOpViewController<TropicalAdventureModel>> tropicalAdventure_;
    std::unique_ptr<ProgressEventViewController> progressEvent_;
    std::unique_ptr<StarRaceViewController> starRace_;
    std::unique_ptr<WinStreakEventViewController> winStreakEvent_;
};

}  // namespace Vantor
