/*
 * Reports tags, outcomes and the permission answer to the game's server and fetches the
 * notification the player opened. All requests go through Post, which sends nothing until the
 * analytics are ready and turns a failure into an empty JSON object. An opened notification waits
 * in launch_ until a living handler can take it. Init sets the handlers before it fetches, because
 * Deliver needs them.
 */
#include "app/framework/z_push_notifications.h"

#include "app/framework/core/configs.h"
#include "app/framework/core/z_configs.h"
#include "app/framework/core/z_initialization_pipeline.h"
#include "app/framework/server/game_server_utils.h"
#include "app/framework/server/z_game_server_profile_model.h"
#include "app/framework/z_analytics.h"
#include "shared/log.h"
#include "shared/storage/json_reader.h"
#include "shared/storage/json_writer.h"

namespace Vantor {

namespace {

// The newest notification waiting for the player, or nothing; the server forgets all that waited.
std::optional<PushNotification> ReadOpened(const std::string& body) {
    const JsonDocument answer = JsonDocument::Parse(body, "opened notification");
    const auto notification = answer.Root().Find("notification");
    if (!notification) return std::nullopt;
    PushNotification opened{.text = (*notification)["text"].AsString(), .data = {}};
    for (const auto& [key, value] : (*notification)["data"].Members()) {
        // Data values end up as text whatever their JSON type: a string is taken without its
        // quotes, and a number such as 3 becomes "3".
        opened.data[std::string(key)] = value.IsString() ? value.AsString() : value.Text();
    }
    return opened;
}

}  // namespace

// A server that answers nonsense has sent no notification.
void ZPushNotifications::TakeOpened() {
    Post("opened", "{}", [this](const std::string& body) {
        try {
            // An answer without a notification leaves launch_ alone, so one that is still waiting
            // is not lost.
            if (auto opened = ReadOpened(body)) launch_ = std::move(opened);
        } catch (const std::exception& error) {
            Log::Warning(std::string("The opened notification cannot be read: ") + error.what());
        }
        // Also reached after a failed read, which gives a notification kept from before another
        // chance.
        Deliver();
    });
}

// The game's own server needs no app id: it serves this one game.
void ZPushNotifications::Init(LifetimeRef lifetime, const std::string& /*appId*/, Handler onWillShow,
                              Handler onOpened) {
    handlers_ = std::move(lifetime);
    onWillShow_ = std::move(onWillShow);
    onOpened_ = std::move(onOpened);
    ZInitializationPipeline& start = framework_.InitializationPipeline();
    // The fetch waits for the end of initialization, since Post would drop it while the analytics
    // do not know the player.
    if (start.IsFullyInitialized()) return TakeOpened();
    start.OnInitializationFinished().Once(handlers_, [this] { TakeOpened(); });
}

void ZPushNotifications::Deliver() {
    if (!launch_ || !handlers_.Alive() || !onOpened_) return;
    // Emptied before the handler runs, so that a handler that leads to another Deliver does not
    // receive the same notification twice.
    const PushNotification opened = *std::exchange(launch_, std::nullopt);
    onOpened_(opened);
}

void ZPushNotifications::SendTag(const std::string& name, const std::string& value) {
    JsonWriter body;
    body.BeginObject().Key("name").String(name).Key("value").String(value).EndObject();
    Post("tags", body.Text());
}

void ZPushNotifications::SendOutcome(const std::string& name, std::optional<float> value) {
    JsonWriter body;
    body.BeginObject().Key("name").String(name).Key("unique").Bool(false);
    // The object is still open here and is closed in the call below; without a value the key is
    // left out altogether.
    if (value) body.Key("value").Real(*value);
    Post("outcomes", body.EndObject().Text());
}

void ZPushNotifications::SendUniqueOutcome(const std::string& name) {
    JsonWriter body;
    body.BeginObject().Key("name").String(name).Key("unique").Bool(true).EndObject();
    Post("outcomes", body.Text());
}

void ZPushNotifications::PromptForNotifications(LifetimeRef lifetime, std::function<void(bool)> onAnswer) {
    // Read once, so the server and the callback get the same answer. The callback does not wait
    // for the request, and its failure changes nothing.
    const bool granted = systemAnswer_;
    JsonWriter body;
    body.BeginObject().Key("granted").Bool(granted).EndObject();
    Post("permission", body.Text());
    framework_.After(lifetime, 0, [lifetime, onAnswer, granted] { Dispatch(lifetime, onAnswer, granted); });
}

// Until the analytics know the player, there is nobody to record for; `onAnswer` then hears an empty body.
void ZPushNotifications::Post(const std::string& route, std::string body,
                              std::function<void(const std::string&)> onAnswer) {
    ZAnalyticsVDA& analytics = framework_.AnalyticsVDA();
    if (!analytics.IsInitialized()) {
        // Deferred to a later update, so onAnswer does not run before Post has returned.
        if (onAnswer) framework_.After(framework_.Life(), 0, [onAnswer] { onAnswer("{}"); });
        return;
    }
    const auto& config = framework_.Configs().GetConfig<PushNotificationsConfig>();
    // For player 42 and the route "tags" the path is "push/42/tags".
    const std::string path = RouteBuilder("push/{player}/" + route).Set("{player}", analytics.UserId()).Value();
    RequestData request = GameServerUtils::CreateRequestData(config, "POST", path,
                                                             {{"X-Device-Token", framework_.Profile().DeviceToken()}});
    request.postData = std::move(body);
    GameServerUtils::AsyncRequest(framework_, framework_.Life(), std::move(request),
                                  [onAnswer](const HttpResponse& http) {
                                      // A failed request looks like an empty answer, so TakeOpened
                                      // simply finds no notification in it.
                                      if (onAnswer) onAnswer(http.Ok() ? http.body : "{}");
                                  });
}

}  // namespace Vantor
