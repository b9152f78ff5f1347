#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/framework/core/dispatch.h"
#include "app/framework/z_framework.h"
#include "shared/ordered_map.h"

namespace Vantor {

/// A notification as the player sees it, with the data that its sender attached, in the sender's order.
struct PushNotification {
    std::string text;
    OrderedMap<std::string, std::string> data;
};

/// The push client, on the game's own server. The server's operator sends a notification to a player
/// (`carpool-server notify`); it waits there until the player's game next starts (or starts again within the run),
/// which then counts as opened by the newest of them.
/// Tags and outcomes are recorded on the server for the player, known by the analytics user id. Nothing waits for a
/// send, and a send that fails is lost, as it would be on a phone without network.
class ZPushNotifications {
public:
    using Handler = std::function<void(const PushNotification&)>;

    explicit ZPushNotifications(ZFramework& framework) : framework_(framework) {}

    /// Asks for the notification that the game was opened by, once the framework has started and the server knows the
    /// device; it is handed to `onOpened` in a later frame. Nothing waits for it. `lifetime` ends the handlers.
    void Init(LifetimeRef lifetime, const std::string& appId, Handler onWillShow, Handler onOpened);
    void SendTag(const std::string& name, const std::string& value);
    void SendOutcome(const std::string& name, std::optional<float> value);
    /// Counted once for the player, however often it is sent.
    void SendUniqueOutcome(const std::string& name);
    /// The device's own question, answered by the player in a later frame; the stand-in's player answers as
    /// `SetSystemAnswer` says (yes, unless told otherwise). The answer is recorded on the server.
    void PromptForNotifications(LifetimeRef lifetime, std::function<void(bool)> onAnswer);
    void SetSystemAnswer(bool granted) { systemAnswer_ = granted; }

private:
    void TakeOpened();
    void Post(const std::string& route, std::string body, std::function<void(const std::string&)> onAnswer = {});
    void Deliver();

    ZFramework& framework_;
    LifetimeRef handlers_;
    Handler onWillShow_;
    Handler onOpened_;
    std::optional<PushNotification> launch_;
    bool systemAnswer_ = true;
};

}  // namespace Vantor
