#pragma once

#include <map>

#include "app/framework/server/game_server_utils.h"
#include "shared/storage/json.h"

namespace Vantor {

/// One channel. A message comes with every pull until it is acknowledged.
class ZMessagingService {
public:
    using OnResponse = ResultHandler<ServerResponse>;

    ZMessagingService(ZFramework& framework, std::string channel)
        : framework_(framework), channel_(std::move(channel)) {}

    /// The receiver gets the message and its id. It replaces an earlier one for that type and sub-channel.
    template <class Message>
    void RegisterReceiver(LifetimeRef lifetime, const std::string& messageType,
                          std::function<void(const Message&, const std::string&)> receiver,
                          const std::string& subchannel = {}) {
        const auto receive = [receiver](const JsonReader& body, const std::string& id) {
            receiver(JSON::Read<Message>(body), id);
        };
        receivers_[{messageType, subchannel}] = {std::move(lifetime), receive};
    }
    bool HasReceiver(const std::string& messageType, const std::string& subchannel = {}) const;

    /// Hands each pending message to its receiver, then calls back. No sub-channel means all of them.
    void PullMessages(LifetimeRef lifetime, OnResponse response, const std::string& subchannel = {});
    void AcknowledgeMessage(LifetimeRef lifetime, const std::string& id, OnResponse response);
    void AcknowledgeMessages(LifetimeRef lifetime, const std::vector<std::string>& messageIds, OnResponse response);

    template <class Message>
    void SendMessage(LifetimeRef lifetime, const std::string& messageType, const std::string& subchannel,
                     const Message& message, OnResponse response) {
        SendJson(std::move(lifetime), messageType, subchannel, JSON::Stringify(message), std::move(response));
    }

private:
    struct Receiver {
        LifetimeRef lifetime;
        std::function<void(const JsonReader& body, const std::string& id)> receive;
    };

    void Receive(const JsonReader& message) const;
    void SendJson(LifetimeRef lifetime, const std::string& messageType, const std::string& subchannel,
                  const std::string& body, OnResponse response);
    RequestData Request(std::string method, std::string_view route, const std::string& subchannel = {}) const;
    void Post(LifetimeRef lifetime, std::string_view route, std::string body, OnResponse response);

    ZFramework& framework_;
    std::string channel_;
    std::map<std::pair<std::string, std::string>, Receiver> receivers_;
};

class ZGameServerMessaging {
public:
    static constexpr std::string_view kPlayerCenterPrefix = "$";

    explicit ZGameServerMessaging(ZFramework& framework) : framework_(framework) {}

    void Init();
    /// Null, with an error, before the start and for an empty name. A channel outlives an in-app restart and its
    /// receivers do not: add it again to get the same one, and register anew.
    ZMessagingService* AddChannel(const std::string& channel);

private:
    ZFramework& framework_;
    bool isInitialized_ = false;
    std::map<std::string, ZMessagingService> channels_;
};

}  // namespace Vantor
