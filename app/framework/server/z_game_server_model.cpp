/*
 * Opens a session for this device's player and gives derived services the means to send requests
 * in that player's name. Init makes the first attempt; a successful answer stores the player id,
 * which later routes read back from the store. A failed attempt schedules the next one for as long
 * as a server is configured. The device token and the player id live in the key-value store, so
 * both survive a restart of the app.
 */
#include "app/framework/server/z_game_server_model.h"

#include "app/framework/core/configs.h"
#include "app/framework/core/z_log.h"
#include "app/framework/z_native_country_code.h"
#include "engine/platform/i_platform.h"
#include "shared/log.h"
#include "shared/storage/json.h"

namespace Vantor {

namespace {

constexpr std::string_view kPlayerIdKey = "ZEBLocalPlayerId";
constexpr std::string_view kDeviceTokenKey = "ZEBDeviceToken";

}  // namespace

void ZGameServerModel::Init(std::function<void()> onAttempted) {
    // The order matters: with autoInit off, starting_ stays false. A repeated call is answered at
    // once and does not wait for an attempt that is still under way.
    if (!config_.autoInit || std::exchange(starting_, true)) return Dispatch(framework_.Life(), onAttempted);
    Attempt(std::move(onAttempted));
}

std::string ZGameServerModel::LocalPlayerID() const {
    return framework_.Platform().Store().GetString(kPlayerIdKey);
}

RouteBuilder ZGameServerModel::Route(std::string_view name) const {
    return RouteBuilder(config_.routingTable.At(name)).Set("{playerId}", LocalPlayerID());
}

void ZGameServerModel::Send(std::string method, const RouteBuilder& route, std::string body,
                            ResultHandler<HttpResponse> onAnswer, HttpHeaders headers) {
    headers.emplace_back("X-Device-Token", DeviceToken());
    RequestData request =
        GameServerUtils::CreateRequestData(config_, std::move(method), route.Value(), std::move(headers));
    request.postData = std::move(body);
    GameServerUtils::AsyncRequest(framework_, framework_.Life(), std::move(request), std::move(onAnswer));
}

ServerResponse ZGameServerModel::AdoptProfile(const HttpResponse& http) {
    return GameServerUtils::ReadAnswer(http, [this](const JsonReader& json) {
        const std::string& playerId = json["playerId"].AsString();
        // The check comes before the write, so an answer without an id leaves the stored player as
        // it was.
        if (playerId.empty()) json.Fail("no player id");
        framework_.Platform().Store().SetString(kPlayerIdKey, playerId);
    });
}

void ZGameServerModel::Attempt(std::function<void()> onAttempted) {
    const OrderedMap<std::string, std::string> newcomer{
        {"name", config_.defaultPlayerName}, {"country", framework_.NativeCountryCode().GetCountryCode().country}};
    Send("POST", Route("session"), JSON::Stringify(newcomer), [this, onAttempted](const HttpResponse& http) {
        isInitialized_ = AdoptProfile(http).IsSuccess();
        if (isInitialized_) {
            framework_.Logger().Info(config_.configId, "Service initialized");
        } else if (config_.HasServer()) {
            framework_.Logger().Warning(config_.configId, "Unable to initialize service. Retrying.");
            // The counter is compared before it grows: failures one to five wait 5 each, and from
            // the sixth on each wait is 60.
            const double wait = retries_++ < kSmallInitRetries ? kSmallInitTimeout : kBigInitTimeout;
            // The retry gets an empty callback because this attempt answers the caller below;
            // passing it on would call it again.
            framework_.After(framework_.Life(), wait, [this] { Attempt({}); });
        }
        // A listener that throws must not keep the caller of Init from its answer.
        Log::Catch("Announcing a service's start", [&] { onInitialized_.Invoke(isInitialized_); });
        Dispatch(framework_.Life(), onAttempted);
    });
}

std::string ZGameServerModel::DeviceToken() const {
    IKeyValueStore& store = framework_.Platform().Store();
    IRandom& random = framework_.Platform().Random();
    // The token is stored before it is first returned, so every later call gives the same one.
    // Replacing it would cut this device off from its profile.
    if (!store.Has(kDeviceTokenKey)) store.SetString(kDeviceTokenKey, random.Guid() + random.Guid());
    return store.GetString(kDeviceTokenKey);
}

}  // namespace Vantor
