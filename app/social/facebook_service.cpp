/*
 * Carries out sign-in, sign-out, app events and graph queries on top of `IFacebookWrapper`, and
 * turns its `SocialResult` answers into success, error or cancel callbacks. `Init` reports to the
 * shared `SocialService` and settles a profile link that is still owed. `Login` records such a
 * debt before it asks the network, then links or forgets it when the answer comes. Callers'
 * callbacks go through `Dispatch` with the caller's lifetime, while work that belongs to the
 * service itself hangs on `lifetime_`. Lists go through the page loader, the single profile
 * through `ApiGet`.
 */
#include "app/social/facebook_service.h"

#include <fmt/format.h>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/foundation/event_service.h"
#include "app/foundation/rx_service.h"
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
/// On disk no later than the network's token.
constexpr std::string_view kLinkOwedKey = "fb_link_owed";

// The names id and name become "id,name"; callers percent-encode the result before it goes into a
// query.
template <std::size_t N>
std::string Joined(const std::array<std::string_view, N>& fields) {
    return fmt::format("{}", fmt::join(fields, ","));
}

}  // namespace

bool CarFacebookServiceHelper::FirstTimeLogin() const {
    // Either record is enough to make this false: a connect date in the preferences or the reward
    // flag in the game state. `AwardFirstFBLogin` looks at the flag alone.
    return peers_.prefs.GetString(kConnectDateKey).empty() && !peers_.state.GameState().facebookRewardCollected;
}

void CarFacebookServiceHelper::AwardFirstFBLogin() {
    if (peers_.state.GameState().facebookRewardCollected) return;  // once, whichever popup offered it
    const std::vector<Reward> rewards = peers_.settings.GetFBLoginRewards();
    peers_.rewards->AddItems(rewards);
    peers_.analytics->Helper().FBLoginReward(rewards);
    // Set before `Save`, so that one save covers the flag too, and a second call returns at the
    // top.
    peers_.state.GameState().facebookRewardCollected = true;
    peers_.state.Save();
}

// The helper, the owed link and both updaters are built from the member `peers_`, because the
// parameter has been moved from by then. The updaters receive `*this` before `lifetime_` is set,
// so their constructors must not call back into the service.
CarFacebookService::CarFacebookService(LifetimeRef lifetime, FacebookPeers peers, SocialService& social,
                                       std::unique_ptr<IFacebookWrapper> wrapper)
    : peers_(std::move(peers)),
      social_(social),
      wrapper_(std::move(wrapper)),
      helper_(peers_),
      owedLink_(peers_.prefs, kLinkOwedKey, NetworkProvider::Facebook),
      updater_(std::make_unique<Vantor::FacebookUpdater>(lifetime, peers_, *this)),
      requestUpdater_(std::make_unique<Vantor::RequestUpdater>(lifetime, peers_, *this)),
      lifetime_(lifetime) {}

CarFacebookService::~CarFacebookService() = default;

void CarFacebookService::Init(LifetimeRef lifetime, std::function<void()> onInit) {
    social_.ModuleInitStarted();
    // Both ways through `Init` end here. The link is settled before the module counts as finished,
    // and the caller hears last. An empty id stands for a player who is not signed in.
    auto finished = [this, lifetime, onInit] {
        owedLink_.Settle(*peers_.cloud, wrapper_->IsLoggedIn() ? wrapper_->PlayerId() : "");
        social_.ModuleInitFinished();
        Dispatch(lifetime, onInit);
    };
    if (wrapper_->IsInitialized()) {
        wrapper_->ActivateApp();
        return finished();
    }
    // Waits on the service's own lifetime, not the caller's: if the caller ends first, the link is
    // still settled and the module still finishes. The caller's lifetime governs `onInit` alone.
    wrapper_->Init(lifetime_, [this, finished] {
        wrapper_->ActivateApp();
        finished();
    });
}

void CarFacebookService::Login(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onError,
                               std::function<void()> onCancelled) {
    // Recorded before the network is asked, so that a sign-in whose answer never reaches the
    // handler still leaves something for `Settle` to find.
    owedLink_.Owe();
    // The network's answer may come after this service has gone: the next start settles the link that it owes then.
    wrapper_->LogInWithReadPermissions(
        lifetime, {kReadPermissions.begin(), kReadPermissions.end()},
        lifetime_.Guard([this, lifetime, onSuccess, onError, onCancelled](const SocialResult& result) {
            // An answer without error still fails when the wrapper says that nobody is signed in.
            // Cancelling wins over an error when both are set.
            if (result.cancelled || result.error || !wrapper_->IsLoggedIn()) {
                owedLink_.Forget();
                return Dispatch(lifetime, result.cancelled ? onCancelled : onError);
            }
            const std::string id = wrapper_->PlayerId();
            // Without an id there is nothing to link, yet the sign-in still succeeds: the event
            // and `onSuccess` follow.
            if (id.empty()) {
                owedLink_.Forget();
            } else {
                owedLink_.Link(*peers_.cloud, id);
            }
            peers_.events.SocialConnectionChange(true);
            Dispatch(lifetime, onSuccess);
        }));
}

void CarFacebookService::LogOut() {
    // Read before the wrapper logs out, since the cloud has to be told which player is leaving.
    const std::string id = wrapper_->PlayerId();
    if (!id.empty()) peers_.cloud->HandleSocialLogout(id, NetworkProvider::Facebook, {});
    wrapper_->LogOut();
    // Tied to `lifetime_` because the handler uses `peers_`. Listeners hear of the sign-out, and
    // the state is saved, only after the wait.
    peers_.rx.DelayMilliseconds(
        lifetime_,
        [this] {
            peers_.events.SocialConnectionChange(false);
            peers_.state.Save();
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
               // An error with an empty text fails here too, whereas the page loader lets one
               // through to the parser.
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
    // The doubled braces come out as a single pair, giving "...&limit=250&after={}". The loader
    // formats this text a second time, so a raw brace in the fields would be taken for a
    // placeholder; they are percent-encoded before they go in.
    const std::string query = fmt::format("/me/friends?fields={}&limit={}&after={{}}",
                                          EscapeUrl(Joined(FbFriend::kGraphFields)), kFriendsLimit);
    LoadPages<FbFriend>(std::move(lifetime), query, std::move(onSuccess), std::move(onError));
}

void CarFacebookService::LoadRequests(LifetimeRef lifetime, std::function<void(std::vector<FbRequest>)> onSuccess,
                                      OnError onError, const std::vector<std::string_view>& fields) {
    // No limit is set, so the size of a page is left to the network.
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
