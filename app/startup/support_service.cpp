/*
 * Opens the game's web pages and the support desk, and supplies the fields that go with a support
 * issue. The constructor registers the object with the desk as the provider of those fields, so
 * the desk calls back into `CustomIssueFields`. The one state shared between calls is where
 * support was last opened from: `OpenSupport` and `OpenFAQ` record it, and the fields report it.
 * The legal and fan pages go through `OpenUrl`, which shows a popup when the platform reports a
 * failure.
 */
#include "app/startup/support_service.h"

#include "app/common/contracts/app_process.h"
#include "app/common/model/build_config.h"
#include "app/common/model/game_config.h"
#include "app/foundation/contracts/i_application.h"
#include "app/framework/server/z_game_server_profile_model.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_native_country_code.h"
#include "app/framework/zeb_wrapper.h"
#include "app/shop/contracts/i_payer_stats_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_common_popups.h"
#include "engine/platform/i_http.h"
#include "engine/platform/i_platform.h"
#include "shared/log.h"
#include "shared/text.h"

namespace Vantor {

namespace {

std::string Flag(bool value) {
    return value ? "true" : "false";
}

}  // namespace

SupportService::SupportService(LifetimeRef lifetime, Peers peers) : peers_(std::move(peers)), lifetime_(lifetime) {
    // Tied to `lifetime_`, the service's own, and not to the one passed in, so the desk's link to
    // this object is bound to the object itself.
    peers_.process.Framework().SupportDesk().IssueFieldsProvider().Set(lifetime_, *this);
}

void SupportService::OpenPrivacy() {
    OpenUrl(peers_.process.GameConfig().privacyPolicyUrl);
}

void SupportService::OpenTermsOfService() {
    OpenUrl(peers_.process.GameConfig().termsOfServiceUrl);
}

void SupportService::OpenSupport(bool pressedOnLoading) {
    // Set before the desk opens, since the desk may ask for `CustomIssueFields` from then on and
    // would otherwise report the previous source.
    supportClickSource_ = pressedOnLoading ? SupportClickSource::LoadingScreen : SupportClickSource::SettingsScreen;
    peers_.process.Framework().SupportDesk().ShowConversation();
}

void SupportService::OpenFAQ() {
    supportClickSource_ = SupportClickSource::SettingsScreen;
    peers_.process.Framework().SupportDesk().ShowFAQ();
}

void SupportService::OpenFanpage() {
    OpenUrl(peers_.process.GameConfig().fanPage);
}

// Can be called while the game is still loading. Without a game state, coins and level are given
// as 0 and `is_payer` as "false"; `&&` stops before the payer service is asked. The user id stays
// empty until analytics is initialized. The `app` peer is dereferenced at once, so it must be set
// by then.
IssueFields SupportService::CustomIssueFields() {
    const IApplication& app = *peers_.app;
    const ZFramework& framework = peers_.process.Framework();
    const ZAnalyticsVDA& analytics = framework.AnalyticsVDA();
    const IGameStateService& states = peers_.state;
    const bool loaded = states.HasGameState();
    return {
        {"game", peers_.process.BuildConfig().name},
        {"platform", std::to_string(static_cast<int>(app.Platform()))},
        {"device_os_version", app.OS()},
        {"app_version", app.Version()},
        {"country_code", ToUpper(framework.NativeCountryCode().GetCountryCode().country)},
        {"device_model", app.DeviceModel()},
        {"device_ram", std::to_string(peers_.process.Platform().Device().Facts().memoryMegabytes)},
        {"is_payer", Flag(loaded && peers_.payer->IsPayer())},
        {"soft_currency", std::to_string(loaded ? states.GameState().stats.coins : 0)},
        {"hard_currency", "0"},
        {"level", std::to_string(loaded ? states.Level() : 0)},
        {"support_click_source", EnumName(supportClickSource_)},
        {"gdpr", Flag(peers_.zeb.GdprAccepted())},
        {"user_id", analytics.IsInitialized() ? analytics.UserId() : ""},
        {"zeb_player_id", framework.Profile().LocalPlayerID()},
        {"loading_stage", std::to_string(peers_.update.ExecutorProvider().LoadingStage())},
    };
}

void SupportService::OpenUrl(std::string_view url) const {
    // The callback may run after this method has returned, so it holds its own copy of the
    // address: the view could by then point to text that is gone.
    peers_.process.Platform().Window().OpenUrl(lifetime_, url, [this, address = std::string(url)](bool opened) {
        if (opened) return;
        Log::Warning("Cannot open " + address);
        // Without a server there is no page. Otherwise the player can still take its address to a browser.
        ICommonPopups& popups = peers_.views->Popups().Common();
        IsWebAddress(address) ? popups.ShowLink(address) : popups.ShowConnect();
    });
}

}  // namespace Vantor
