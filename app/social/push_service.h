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
class EntranceRegisterActionService;
class IFuelService;
class IGameStateService;
class ILevelService;
class ILifeService;
class ILiveOpsService;
class IPayerStatsService;
class IPlayService;
class IPurchaseService;
class ISpinService;
class TimeService;
class IUpdateService;
class ZFramework;

/// The only code that talks to the push client.
class OneSignalWrapper final {
public:
    using Handler = ZPushNotifications::Handler;

    explicit OneSignalWrapper(ZFramework& framework);

    void Init(LifetimeRef lifetime, const std::string& id, Handler onWillShow, Handler onOpened);
    void SendTag(const std::string& name, const std::string& value);
    void SendOutcome(const std::string& name, std::optional<float> value);
    /// Sent under the name followed by "_UQ".
    void SendUniqueOutcome(const std::string& name);
    void PromptForNotifications(LifetimeRef lifetime, std::function<void(bool)> onAnswer);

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
                  ISpinService& spin, OneSignalWrapper& wrapper)
        : payer_(payer), purchase_(purchase), coins_(coins), play_(play), spin_(spin), wrapper_(wrapper) {}

    void Start(LifetimeRef lifetime);

private:
    void Send(std::optional<std::string_view> name, std::optional<float> value, bool unique);

    const IPayerStatsService& payer_;
    IPurchaseService& purchase_;
    ICoinsService& coins_;
    IPlayService& play_;
    ISpinService& spin_;
    OneSignalWrapper& wrapper_;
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
        const TimeService& time;
        const IAdsService& ads;
        EntranceRegisterActionService& entrance;
    };

    /// The client is started with the game's `appId`.
    OneSignalService(const std::string& appId, const Peers& peers, std::unique_ptr<OneSignalWrapper> wrapper);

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
    std::unique_ptr<OneSignalWrapper> wrapper_;
    OutcomeSender outcomes_;
    bool openedByNotification_ = false;
    Subscription loaded_;
    Lifetime lifetime_;
};

}  // namespace Vantor
