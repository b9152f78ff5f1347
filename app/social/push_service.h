#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/common/contracts/primitives.h"
#include "app/common/model/entrance.h"
#include "app/common/model/game_type.h"
#include "app/framework/z_push_notifications.h"
#include "app/social/contracts/i_one_signal_service.h"
#include "gameplay/level/enums.h"

namespace Vantor {

class IAbTestService;
class IAdsService;
class IAnalyticsService;
class IBoostService;
class ICoinsService;
class IEntranceRegisterActionsService;
class IFuelService;
class IGameStateService;
class ILevelService;
class ILifeService;
class ILiveOpsService;
class IPayerStatsService;
class IPlayService;
class IPurchaseService;
class ISpinService;
class ITimeService;
class IUpdateService;
class ZFramework;

/// The only code that talks to the push client.
class IOneSignalWrapper {
public:
    using Handler = ZPushNotifications::Handler;

    virtual ~IOneSignalWrapper() = default;
    virtual void Init(LifetimeRef lifetime, const std::string& id, Handler onWillShow, Handler onOpened) = 0;
    virtual void SendTag(const std::string& name, const std::string& value) = 0;
    virtual void SendOutcome(const std::string& name, std::optional<float> value) = 0;
    /// Sent under the name followed by "_UQ".
    virtual void SendUniqueOutcome(const std::string& name) = 0;
    virtual void PromptForNotifications(LifetimeRef lifetime, std::function<void(bool)> onAnswer) = 0;
};

class OneSignalWrapper final : public IOneSignalWrapper {
public:
    explicit OneSignalWrapper(ZFramework& framework);

    void Init(LifetimeRef lifetime, const std::string& id, Handler onWillShow, Handler onOpened) override;
    void SendTag(const std::string& name, const std::string& value) override;
    void SendOutcome(const std::string& name, std::optional<float> value) override;
    void SendUniqueOutcome(const std::string& name) override;
    void PromptForNotifications(LifetimeRef lifetime, std::function<void(bool)> onAnswer) override;

private:
    ZPushNotifications& client_;
};

namespace Outcomes {

inline constexpr std::string_view kPurchase = "Purchase";
inline constexpr std::string_view kCoinsSpent = "CoinsSpent";
inline constexpr std::string_view kSpinFree = "SpinFree";
inline constexpr std::string_view kPayer = "Payer";
inline constexpr std::string_view kNonPayer = "NonPayer";

/// The outcome of a level's start and of its win, by the kind of game; none for a kind that has no entry (the grand
/// prix), and the empty name for the kinds that campaigns do not tell apart.
std::optional<std::string_view> LevelStart(GameType type);
std::optional<std::string_view> LevelWin(GameType type);

}  // namespace Outcomes

/// The deep link that an opened notification names: the first key of its data, when that is a link's exact name.
std::optional<DeepLink> DeepLinkOf(const PushNotification& notification);

/// Sends the outcomes of levels, spending, purchases, the free spin and the payer status, from the first completed
/// loading on.
class OutcomeSender {
public:
    OutcomeSender(const IPayerStatsService& payer, IPurchaseService& purchase, ICoinsService& coins, IPlayService& play,
                  ISpinService& spin, IOneSignalWrapper& wrapper)
        : payer_(payer), purchase_(purchase), coins_(coins), play_(play), spin_(spin), wrapper_(wrapper) {}

    void Start(LifetimeRef lifetime);

private:
    void Send(std::optional<std::string_view> name, std::optional<float> value, bool unique);

    const IPayerStatsService& payer_;
    IPurchaseService& purchase_;
    ICoinsService& coins_;
    IPlayService& play_;
    ISpinService& spin_;
    IOneSignalWrapper& wrapper_;
};

/// Keeps the player's tags on the push client up to date, and opens the game where an opened notification says.
class OneSignalService final : public IOneSignalService {
public:
    /// What the tags and outcomes follow.
    struct Peers {
        IUpdateService& update;
        IGameStateService& state;
        IAnalyticsService& analytics;
        IAbTestService& abTest;
        ILiveOpsService& liveOps;
        ILevelService& levels;
        ICoinsService& coins;
        ILifeService& lives;
        IBoostService& boosts;
        ISpinService& spin;
        IFuelService& fuel;
        IPurchaseService& purchase;
        const IPayerStatsService& payer;
        IPlayService& play;
        const ITimeService& time;
        const IAdsService& ads;
        IEntranceRegisterActionsService& entrance;
    };

    /// The client is started with the game's `appId`.
    OneSignalService(const std::string& appId, const Peers& peers, std::unique_ptr<IOneSignalWrapper> wrapper);

    bool OpenedByNotification() const override { return openedByNotification_; }
    void PromptForNotifications(LifetimeRef lifetime, std::function<void(bool)> onAnswer) override {
        wrapper_->PromptForNotifications(std::move(lifetime), std::move(onAnswer));
    }

private:
    void OnFirstLoad();
    void SendStartTags();
    void Subscribe();
    void SendBoost(BoostType type);
    void SendFreeSpin();
    void OnOpened(const PushNotification& notification);
    void Tag(const std::string& name, std::int64_t value) { wrapper_->SendTag(name, std::to_string(value)); }

    Peers peers_;
    std::unique_ptr<IOneSignalWrapper> wrapper_;
    OutcomeSender outcomes_;
    bool openedByNotification_ = false;
    Subscription loaded_;
    Lifetime lifetime_;
};

}  // namespace Vantor
