/*
 * Sends and receives JSON messages over named channels of the game server. The outer class hands
 * out one service for each channel name once the config has let it start; each service keeps a map
 * of receivers keyed by message type and sub-channel. A pull offers every message in the answer to
 * its receiver, and the receiver acknowledges it by id in a separate request. Sending and
 * acknowledging share one POST path that reports just the server's status.
 */
#include "app/framework/server/z_game_server_messaging.h"

#include "app/framework/core/z_configs.h"
#include "app/framework/core/z_log.h"
#include "app/framework/server/z_game_server_profile_model.h"
#include "shared/log.h"

namespace Vantor {

using namespace GameServerUtils;

bool ZMessagingService::HasReceiver(const std::string& messageType, const std::string& subchannel) const {
    const auto found = receivers_.find({messageType, subchannel});
    // An entry stays in the map after its owner's lifetime ends, so being found is not enough. A
    // message for such an entry is skipped and, as nobody acknowledges it, comes again with the
    // next pull.
    return found != receivers_.end() && found->second.lifetime.Alive();
}

void ZMessagingService::PullMessages(LifetimeRef lifetime, OnResponse response, const std::string& subchannel) {
    const auto onAnswer = [this, lifetime, response](const HttpResponse& http) {
        Dispatch(lifetime, response, ReadAnswer(http, [this](const JsonReader& json) {
                     // Each message is caught on its own, so one with a malformed body does not
                     // keep those after it from their receivers. The loop runs while the argument
                     // of Dispatch is evaluated, so the receivers have run before the caller is
                     // answered.
                     for (const JsonReader& message : json.Items())
                         Log::Catch("Receiving a message", [&] { Receive(message); });
                 }));
    };
    // The request lives as long as the framework and the caller's lifetime guards just the final
    // callback, so receivers still get their messages when whoever pulled has gone.
    AsyncRequest(framework_, framework_.Life(), Request("GET", "messages", subchannel), onAnswer);
}

void ZMessagingService::AcknowledgeMessage(LifetimeRef lifetime, const std::string& id, OnResponse response) {
    AcknowledgeMessages(std::move(lifetime), {id}, std::move(response));
}

void ZMessagingService::AcknowledgeMessages(LifetimeRef lifetime, const std::vector<std::string>& messageIds,
                                            OnResponse response) {
    JsonWriter body;
    JSON::Write(body.BeginObject().Key("ids"), messageIds);
    Post(std::move(lifetime), "acknowledge", body.EndObject().Text(), std::move(response));
}

void ZMessagingService::Receive(const JsonReader& message) const {
    const std::string& type = message["type"].AsString();
    const std::optional<JsonReader> named = message.Find("subchannel");
    // A message without a sub-channel is looked up under the empty string, the key
    // RegisterReceiver uses by default.
    const std::string subchannel = named ? named->AsString() : "";
    if (!HasReceiver(type, subchannel)) return;
    const Receiver receiver = receivers_.at({type, subchannel});  // a copy, because it may replace itself
    receiver.receive(message["body"], JSON::Read<std::string>(message["id"]));
}

void ZMessagingService::SendJson(LifetimeRef lifetime, const std::string& messageType, const std::string& subchannel,
                                 const std::string& body, OnResponse response) {
    JsonWriter message;
    // The body is JSON text already, so it goes in raw; as a string it would be quoted and arrive
    // as text instead of an object.
    message.BeginObject().Key("type").String(messageType).Key("subchannel").String(subchannel).Key("body").Raw(body);
    Post(std::move(lifetime), "messages", message.EndObject().Text(), std::move(response));
}

RequestData ZMessagingService::Request(std::string method, std::string_view route,
                                       const std::string& subchannel) const {
    const auto& config = framework_.Configs().GetConfig<ZEBGameServerMessagingConfig>();
    RouteBuilder path = CreateRoute(config.routingTable.At(route)).Set("{channel}", channel_);
    if (!subchannel.empty()) path.Query("subchannel", subchannel);
    return CreateRequestData(config, std::move(method), path.Value(),
                             {{"X-Device-Token", framework_.Profile().DeviceToken()}});
}

// It goes on when its caller has gone: a reward whose acknowledgement was dropped would be granted again.
void ZMessagingService::Post(LifetimeRef lifetime, std::string_view route, std::string body, OnResponse response) {
    RequestData request = Request("POST", route);
    request.postData = std::move(body);
    AsyncRequest(framework_, framework_.Life(), std::move(request), [lifetime, response](const HttpResponse& http) {
        Dispatch(lifetime, response, ToServerResponse(http));
    });
}

void ZGameServerMessaging::Init() {
    isInitialized_ = framework_.Configs().GetConfig<ZEBGameServerMessagingConfig>().autoInit;
}

ZMessagingService* ZGameServerMessaging::AddChannel(const std::string& channel) {
    // An existing channel is left as it is and returned with its receivers. The pointer stays
    // valid as more channels are added, because a std::map does not move its elements.
    if (isInitialized_ && !channel.empty()) return &channels_.try_emplace(channel, framework_, channel).first->second;
    framework_.Logger().Error("ZGameServerMessaging",
                              isInitialized_ ? "Channel cannot be empty." : "Service not initialized");
    return nullptr;
}

}  // namespace Vantor
