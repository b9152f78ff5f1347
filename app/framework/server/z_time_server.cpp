/*
 * Keeps a time that comes from the server and runs on with the steady clock. Synchronize asks for
 * it at the start and whenever the app regains focus; GetSecureTime adds the clock's seconds to
 * programStart_, the server time at which that clock read zero. Until an answer is accepted it
 * returns the device's calendar, marked as not secure.
 */
#include "app/framework/server/z_time_server.h"

#include "app/framework/core/z_configs.h"
#include "app/framework/core/z_log.h"
#include "app/framework/server/game_server_utils.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

using namespace GameServerUtils;

namespace {

constexpr double kRetrySeconds = 60;
constexpr double kYear10000 = 253'402'300'800;

}  // namespace

void ZTimeServer::Init() {
    if (isInitialized_ || !framework_.Configs().GetConfig<TimeServerConfig>().autoInit) return;
    isInitialized_ = true;
    Synchronize();
    // The steady clock stands still while the device sleeps.
    framework_.Process().ApplicationFocusChanged().Subscribe(framework_.Life(), [this](bool hasFocus) {
        if (hasFocus) Synchronize();
    });
}

ZTimeServer::Time ZTimeServer::GetSecureTime() const {
    if (!isInitialized_) {
        framework_.Logger().Error("ZTimeServer", "Time Server is not initialized");
        return {};
    }
    const IClock& clock = framework_.Platform().Clock();
    if (!programStart_) return {clock.UtcMilliseconds() / 1000, false};
    return {static_cast<std::int64_t>(*programStart_ + clock.Seconds()), true};
}

void ZTimeServer::Synchronize() {
    const auto& config = framework_.Configs().GetConfig<TimeServerConfig>();
    // Without a server programStart_ stays empty, and GetSecureTime keeps to the calendar.
    if (!config.HasServer()) return;
    synchronizing_.Renew();
    const auto onAnswer = [this](const HttpResponse& http) {
        const ServerResponse response = ReadAnswer(http, [this](const JsonReader& json) {
            const double time = json["time"].AsDouble();
            if (time <= 0 || time > kYear10000) json.Fail("not a time");
            // An answer of 1,000,000 at clock second 40 stores 999,960; at second 100
            // GetSecureTime then gives 1,000,060.
            programStart_ = time - framework_.Platform().Clock().Seconds();
        });
        // The retry shares the request's lifetime, which the next Synchronize renews.
        if (!response.IsSuccess()) framework_.After(synchronizing_, kRetrySeconds, [this] { Synchronize(); });
    };
    AsyncRequest(framework_, synchronizing_, CreateRequestData(config, "GET", config.routingTable.At("time")),
                 onAnswer);
}

}  // namespace Vantor
