#include "app/social/facebook_service.h"

#include <fmt/format.h>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_event_service.h"
#include "app/foundation/contracts/i_rx_service.h"
#include "app/framework/server/responses.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/social/facebook_updaters.h"
#include "app/social/social_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/contracts/i_zeb_game_state_provider.h"
#include "app/state/model/game_state.h"
#include "shared/encoding.h"
#include "shared/log.h"
#include "shared/storage/json.h"

namespace Vantor {

namespace {

constexpr std::string_view kConnectDateKey = "fb_connect_date";

template <std::size_t N>
std::string Joined(const std::array<std::string_view, N>& fields) {
    return fmt::format("{}", fmt::join(fields, ","));
}

}  // namespace

bool CarFacebookServiceHelper::FirstTimeLogin() const {
    return services_.PlayerPrefs().GetString(kConnectDateKey).empty() &&
           !services_.GameStateService().GameState().facebookRewardCollected;
}

void CarFacebookServiceHelper::AwardFirstFBLogin() {
    if (services_.GameStateService().GameState().facebookRewardCollected) return;  // once, whichever popup offered it
    const std::vector<Reward> rewards = services_.SettingsService().GetFBLoginRewards();
    services_.RewardService().AddItems(rewards);
    services_.AnalyticsService().Helper().FBLoginReward(rewards);
    services_.GameStateService().GameState().facebookRewardCollected = true;
    services_.GameStateService().Save();
}

CarFacebookService::CarFacebookService(ICarServices& services, SocialService& social,
                                       std::unique_ptr<IFacebookWrapper> wrapper)
    : services_(services),
      social_(social),
      wrapper_(std::move(wrapper)),
      helper_(services),
      updater_(std::make_unique<Vantor::FacebookUpdater>(services, *this)),
      requestUpdater_(std::make_unique<Vantor::RequestUpdater>(services, *this)),
      lifetime_(services.Life()) {}

CarFacebookService::~CarFacebookService() = default;

void CarFacebookService::Init(LifetimeRef lifetime, std::function<void()> onInit) {
    social_.ModuleInitStarted();
    auto finished = [this, lifetime, onInit] {
        social_.ModuleInitFinished();
        Dispatch(lifetime, onInit);
    };
    if (wrapper_->IsInitialized()) {
        wrapper_->ActivateApp();
        return finished();
    }
    wrapper_->Init(lifetime_, [this, finished] {
        wrapper_->ActivateApp();
        finished();
    });
}

void CarFacebookService::Login(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onError) {
    wrapper_->LogInWithReadPermissions(lifetime, {kReadPermissions.begin(), kReadPermissions.end()},
                                       [this, lifetime, onSuccess, onError](const SocialResult& result) {
                                           if (result.error || result.cancelled || !wrapper_->IsLoggedIn())
                                               return Dispatch(lifetime, onError);
                                           const std::string id = wrapper_->PlayerId();
                                           if (!id.empty())
                                               services_.ZEBGameStateProvider().HandleSocialLogin(
                                                   id, NetworkProvider::Facebook, {});
                                           services_.EventService().SocialConnectionChange(true);
                                           Dispatch(lifetime, onSuccess);
                                       });
}

void CarFacebookService::LogOut() {
    const std::string id = wrapper_->PlayerId();
    if (!id.empty()) services_.ZEBGameStateProvider().HandleSocialLogout(id, NetworkProvider::Facebook, {});
    wrapper_->LogOut();
    services_.Rx().DelayMilliseconds(
        lifetime_,
        [this] {
            services_.EventService().SocialConnectionChange(false);
            services_.GameStateService().Save();
        },
        kLogoutDelaySeconds * 1000);
}

void CarFacebookService::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                     const AppEventParameters& parameters) {
    wrapper_->LogAppEvent(std::string(name), valueToSum, parameters);
}

void CarFacebookService::LogPurchase(float amount, std::string_view currency, std::string_view packageName) {
    wrapper_->LogPurchase(amount, std::string(currency), {{"packagename", std::string(packageName)}});
}

void CarFacebookService::RefreshAccessToken(LifetimeRef lifetime, std::function<void()> onSuccess, OnError onError) {
    wrapper_->RefreshCurrentAccessToken(lifetime, [lifetime, onSuccess, onError](const SocialResult& result) {
        Dispatch(lifetime, result.error ? onError : onSuccess);
    });
}

void CarFacebookService::LoadPlayer(LifetimeRef lifetime, std::function<void(const FbMe&)> onSuccess, OnError onError) {
    ApiGet(lifetime, "/me?fields=" + EscapeUrl(Joined(FbMe::kGraphFields)),
           [lifetime, onSuccess, onError](const SocialResult& result) {
               if (result.error) return Dispatch(lifetime, onError);
               try {
                   const auto me = JSON::Parse<FbMe>(result.rawResult, {}, "player");
                   Dispatch(lifetime, onSuccess, me);
               } catch (const std::exception& error) {
                   Log::Warning(std::string("The player's profile cannot be read: ") + error.what());
                   Dispatch(lifetime, onError);
               }
           });
}

template <class Record>
void CarFacebookService::LoadPages(LifetimeRef lifetime, std::string query,
                                   std::function<void(std::vector<Record>)> onSuccess, OnError onError) {
    LoadGraphPages<Record>(*wrapper_, std::move(lifetime), std::move(query), std::move(onSuccess), std::move(onError));
}

void CarFacebookService::LoadFriends(LifetimeRef lifetime, std::function<void(std::vector<FbFriend>)> onSuccess,
                                     OnError onError) {
    const std::string query = fmt::format("/me/friends?fields={}&limit={}&after={{}}",
                                          EscapeUrl(Joined(FbFriend::kGraphFields)), kFriendsLimit);
    LoadPages<FbFriend>(std::move(lifetime), query, std::move(onSuccess), std::move(onError));
}

void CarFacebookService::LoadRequests(LifetimeRef lifetime, std::function<void(std::vector<FbRequest>)> onSuccess,
                                      OnError onError, const std::vector<std::string_view>& fields) {
    const std::string query =
        fmt::format("me/apprequests?fields={}&after={{}}", EscapeUrl(fmt::format("{}", fmt::join(fields, ","))));
    LoadPages<FbRequest>(std::move(lifetime), query, std::move(onSuccess), std::move(onError));
}

void CarFacebookService::ApiGet(LifetimeRef lifetime, std::string query, ResultHandler<SocialResult> onSuccess) {
    wrapper_->Api(std::move(lifetime), std::move(query), HttpMethod::GET, std::move(onSuccess));
}

void CarFacebookService::ApiDelete(LifetimeRef lifetime, std::string query, ResultHandler<SocialResult> onSuccess) {
    wrapper_->Api(std::move(lifetime), std::move(query), HttpMethod::DELETE, std::move(onSuccess));
}

void CarFacebookService::DeleteRequest(LifetimeRef lifetime, const std::string& id, std::function<void(bool)> onDone) {
    ApiDelete(lifetime, "requests/" + EscapeUrl(id),
              [lifetime, onDone](const SocialResult& result) { Dispatch(lifetime, onDone, !result.error); });
}

}  // namespace Vantor
