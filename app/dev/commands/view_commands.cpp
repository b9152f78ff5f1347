/*
 * Builds the table of terminal commands for the device and the screen: they crash the process,
 * fill memory, read and resize the window, open popups, and test ads and consent. A handler
 * answers through call.result, writes to the log, or just acts on a service of the call. Two
 * things outlive a command: the memory held by ramFill until ramClean releases it, and the window
 * size that later resolution factors are measured from. The popup commands share one table, so
 * what is listed and what can be shown stay the same.
 */
#include <csignal>
#include <cstdlib>
#include <exception>
#include <thread>

#include <fmt/format.h>

#include "app/assets/pool_registry.h"
#include "app/common/contracts/i_car_services.h"
#include "app/content/model/settings.h"
#include "app/dev/commands/feature_commands.h"
#include "app/foundation/time_utils.h"
#include "app/framework/ad_providers.h"
#include "app/framework/server/z_game_server_profile_model.h"
#include "app/framework/z_ads.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_policy_guard.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_payer_stats_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "engine/platform/i_platform.h"
#include "shared/log.h"
#include "shared/storage/json_writer.h"
#include "shared/text.h"

namespace Vantor {
namespace {

using Call = CommandCall;
using Jastrel::Shared::ToLower;
constexpr auto kAny = TerminalCommand::kAny;
// 1048576 bytes, the size of one block in the RAM commands.
constexpr std::size_t kMegabyte = 1 << 20;

// The first forms of ending the process are the ways a native crash ends it; the last two are an exhausted memory and
// an error on a thread of its own that nobody catches.
void Crash(Call& call) {
    switch (call.Int(0)) {
        case 0: std::abort();
        // Raise comes back only if the signal is handled or ignored; the break then leads to the
        // error at the end, as for an unknown number.
        case 1: std::raise(SIGSEGV); break;
        case 2: std::raise(SIGABRT); break;
        case 3: std::raise(SIGILL); break;
        case 4: {
            std::vector<std::vector<std::uint32_t>> textures;
            // One texture takes 256 * 256 * 4 bytes, a quarter of a megabyte, and is filled with a
            // value other than zero so that its memory is really written. The loop has no end of
            // its own: it stops when an allocation throws or the system ends the process.
            for (;;) textures.emplace_back(256 * 256, 0xFFFFFFFF);
        }
        // An exception that leaves a thread's function calls std::terminate, so no handler around
        // the command can catch it. The thread is detached because destroying a joinable one would
        // end the process by itself, before the exception did.
        case 5: std::thread([] { throw std::runtime_error("Forced exception"); }).detach(); return;
        default: break;
    }
    throw CommandError("The method or operation is not implemented.");
}

// The memory that "ramFill" holds, for the whole process.
std::vector<std::vector<std::byte>>& Garbage() {
    // Created at first use and shared by RamFill and RamClean. Each inner vector is one megabyte,
    // so the size of the outer one is the number of megabytes held.
    static std::vector<std::vector<std::byte>> garbage;
    return garbage;
}

void RamFill(Call& call) {
    // A negative amount counts as 0, so the command then only reports what is held.
    const int megabytes = std::max(call.Int(0, 100), 0);
    auto& garbage = Garbage();
    garbage.reserve(garbage.size() + megabytes);
    // Each block is a vector of kMegabyte zeroed bytes. If memory runs out on the way, the blocks
    // added so far stay held until ramClean.
    for (int i = 0; i < megabytes; ++i) garbage.emplace_back(kMegabyte);
    // The answer is the total of all calls: 100 and then 50 gives 150.
    call.result = fmt::format("Held: {} MB", garbage.size());
}

void RamClean(Call& call) {
    auto& garbage = Garbage();
    // Without an argument the count is everything held, so all of it is released.
    const int count = call.Int(0, static_cast<int>(garbage.size()));
    if (count < 0) throw CommandError("A count is never below 0");
    // The count is cut to what is held, because an iterator past the end must not reach erase:
    // asking for 30 of 20 removes 20. The oldest blocks go first.
    garbage.erase(garbage.begin(), garbage.begin() + std::min<std::size_t>(count, garbage.size()));
    // Erasing has already freed the megabytes themselves; this only asks for the spare slots of
    // the outer vector back.
    garbage.shrink_to_fit();
    call.result = fmt::format("Held: {} MB", garbage.size());
}

IWindow& Window(const Call& call) {
    return call.Services().Platform().Window();
}

// Numbers are always written with a point, whatever the device's language.
std::string Number(float value) {
    JsonWriter json;
    return std::string(json.Real(value).Text());
}

void ScreenSafeArea(Call& call) {
    const Rect area = Window(call).SafeArea();
    // A doubled brace is how fmt writes a literal one, so the result reads as a JSON object.
    call.result = fmt::format(R"({{"x":"{}","y":{},"width":{},"height":{}}})", Number(area.min.x), Number(area.min.y),
                              Number(area.Size().x), Number(area.Size().y));
}

void ScreenResolution(Call& call) {
    const PixelSize size = Window(call).Size();
    call.result =
        fmt::format(R"({{"width":{},"height":{},"refreshRate":{}}})", size.x, size.y, Window(call).TargetFrameRate());
}

// The resolution that the factor is of: the window's at the first call. A full-screen window on the desktop keeps
// the display's size whatever it is asked, so the window leaves full screen to take the new size.
void SetResolutionFactor(Call& call) {
    static PixelSize start{0, 0};
    IWindow& window = Window(call);
    const double factor = (call.arguments.empty() ? 105 : call.Float(0)) / 100.0;
    // Written as a negation so that a value that is not a number is refused too; a test for "at
    // most 0" would let it through.
    if (!(factor > 0)) throw CommandError("A resolution factor is above 0");
    // The size is taken once and kept, so factors do not build on each other: from a width of
    // 1000, 105 gives 1050, a second 105 gives 1050 again, and 50 gives 500. A side of 0 means
    // that no usable size has been taken yet.
    if (start.x == 0 || start.y == 0) start = window.Size();
    // Clamping comes before the cast: a side keeps at least one pixel, and a huge factor stops at
    // 100000, well inside the range of an int.
    const auto scaled = [factor](int side) { return static_cast<int>(std::clamp(side * factor, 1.0, 1e5)); };
    window.SetFullScreen(false);
    window.Resize({scaled(start.x), scaled(start.y)});
}

void SetFrameRate(Call& call) {
    const int rate = call.Int(0);
    // Only the lower end is checked here; the limit of 60 belongs to ChangeFrameRate.
    if (rate < 1) throw CommandError("A frame rate is at least 1");
    Window(call).SetTargetFrameRate(rate);
}

// The clamp follows the step, so 58 goes up to 60 and 7 goes down to 5. A rate of 120 from setFPS
// falls to 60 with either command, as both 125 and 115 are above the limit.
void ChangeFrameRate(Call& call, int step) {
    IWindow& window = Window(call);
    window.SetTargetFrameRate(std::clamp(window.TargetFrameRate() + step, 5, 60));
    // The rate is read back from the window, so the answer tells what it now reports and not what
    // it was asked for.
    call.result = fmt::format("Target frame rate: {}", window.TargetFrameRate());
}

const ICarPopups& Popups(const Call& call) {
    return call.Services().Views().Popups();
}

void ShowPersonalizedAdsPopup(Call& call) {
    const bool shown = call.Services().Framework().PolicyGuard().TryShowPersonalizedAdsPopup();
    call.result = shown ? "Succeded: True"
                        : "Succeded: False. The key-value store has to be cleared before the popup can show again";
}

using PopupAction = void (*)(Call&);
// ShowPopup and ListPopups both read this table, so a new row is enough to make a popup known to
// both. Names must be in lower case, because ShowPopup lowers the typed word before it compares.
// The lambdas capture nothing, which is what lets them be stored as plain function pointers.
constexpr std::pair<std::string_view, PopupAction> kPopups[] = {
    {"personalizedads", ShowPersonalizedAdsPopup},
    {"rateus", [](Call& call) { Popups(call).Shop().ShowReview(); }},
    {"starraceintro", [](Call& call) { Popups(call).LiveOps().ShowStarRaceIntro(); }},
    {"rewardrushextendedintro", [](Call& call) { Popups(call).LiveOps().ShowRewardRushExtendedIntro(); }},
    {"rewardrushintro", [](Call& call) { Popups(call).LiveOps().ShowRewardRushIntro(); }},
    {"rewardrushhowtoplay", [](Call& call) { Popups(call).LiveOps().ShowRewardRushHowToPlay({}, {}); }},
    {"tropicaladventureintro", [](Call& call) { Popups(call).LiveOps().ShowTropicalAdventureIntro(); }},
};

// What the popup throws is reported, not logged.
void ShowPopup(Call& call) {
    if (call.arguments.empty()) {
        call.result = "Popup name is required.";
        return;
    }
    const std::string name = ToLower(call.arguments[0]);
    for (const auto& [popup, show] : kPopups) {
        if (popup != name) continue;
        try {
            show(call);
        } catch (const std::exception& error) {
            call.result = std::string("Could not show popup. StackTrace:") + error.what();
        }
        return;
    }
    // An unknown name is answered in the result and not thrown, as is a missing one above.
    call.result = "Can't find popup of given name.";
}

void ListPopups(Call& call) {
    std::vector<std::string> names;
    for (const auto& [name, show] : kPopups) names.emplace_back(name);
    call.result = Jastrel::Shared::Join(names, ", ");
}

void LogPlayerProfile(Call& call) {
    ICarServices& services = call.Services();
    Log::Info("Local Player Id: " + services.Framework().Profile().LocalPlayerID());
    // Both times go into one line so that they can be compared; 0 stands for the first when there
    // is no game state.
    Log::Info(fmt::format("GameState Timestamp: {}, Current Timestamp: {}",
                          services.GameStateService().HasGameState()
                              ? services.GameStateService().GameState().cognitoLastModifiedDate
                              : 0,
                          services.Process().Clock().Time()));
}

// True, or nothing, puts the simulated providers in place of the mediation.
void SetAdDebuggerWindow(Call& call) {
    ZFramework& framework = call.Services().Framework();
    // Interstitial and rewarded ads are switched together, so the two kinds never come from
    // different sides after this command. The managers take ownership of the new providers.
    if (call.Bool(0, true)) {
        framework.Ads().Interstitial().RegisterAdProvider(std::make_unique<InterstitialEditorAdProvider>(framework));
        framework.Ads().Rewarded().RegisterAdProvider(std::make_unique<RewardedEditorAdsProvider>(framework));
    } else {
        framework.Ads().Interstitial().RegisterAdProvider(std::make_unique<InterstitialProvider>(framework));
        framework.Ads().Rewarded().RegisterAdProvider(std::make_unique<RewardedProvider>(framework));
    }
}

// An absent mode is not the same as 0: it deletes the key, which is the default status, while 1
// and 0 are stored as "required" and "not required". Only the preference changes here; no consent
// form is opened.
void SetCmpTestMode(Call& call, std::optional<int> mode) {
    IPlayerPrefsService& prefs = call.Services().PlayerPrefs();
    if (mode) {
        prefs.SaveInt(ZPolicyGuard::kCmpTestModeKey, *mode);
    } else {
        prefs.DeleteKey(ZPolicyGuard::kCmpTestModeKey);
    }
}

void ShowAd(Call& call) {
    const int placement = call.Int(0, static_cast<int>(Placement::None));
    // The range is checked on the number before it is cast, so only values from 0 up to None reach
    // the ads service. None is itself allowed and is the default.
    if (placement < 0 || placement > static_cast<int>(Placement::None))
        throw CommandError("parameter needs to be [0-10] integer");
    IAdsService& ads = call.Services().Ads();
    // When no ad is ready for the placement, the command ends without showing or reporting
    // anything.
    if (ads.IsReady(static_cast<Placement>(placement)))
        ads.Show(call.Services().Life(), static_cast<Placement>(placement), {}, {});
}

// Each placement's ads watched against its cap, and when its window began.
void LogAdsStats(Call& call) {
    ICarServices& services = call.WithState();
    const GameState& state = services.GameStateService().GameState();
    const bool payer = services.PayerStats().IsPayer();
    std::string report = "===== ADS STATS =====";
    for (const Placement placement : EnumValues<Placement>()) {
        // A placement with no record yet has a null pointer here and is reported with 0 watched
        // and a start time of 0.
        const AdsStats* stats = state.adsStats.Find(placement);
        // The caps come from the content's row for the placement, and a missing row gives a cap of
        // 0. For a player who has not paid, 3 ads watched against a nonPayerCap of 5 reads "3/5";
        // a payer is measured against payerCap.
        const auto ads = FindRow(services.SettingsService().Content().ads,
                                 [placement](const Ads& row) { return row.type == placement; });
        report += fmt::format("\nPlacement {} limit: {}/{} reset time: {}", EnumName(placement),
                              stats != nullptr ? stats->watched : 0,
                              ads == nullptr ? 0
                              : payer        ? ads->payerCap
                                             : ads->nonPayerCap,
                              stats != nullptr ? stats->startCountigTime : 0);
    }
    // The report is gathered first and logged as one entry, so other messages cannot fall between
    // its lines.
    Log::Info(report);
}

}  // namespace

// Numbers after the name are the fewest and the most arguments. A handler whose minimum is 0 gives
// a default or tests for an empty list before it reads one. Rows with an empty lambda accept their
// command and do nothing.
std::vector<TerminalCommand> ViewCommands() {
    return {
        {"crash", 0, 1,
         "[0] fatal error, [1] access violation, [2] abort, [3] pure virtual function, [4] memory crash, [5] another "
         "thread exception",
         Crash},
        {"throwNullRef", 0, kAny, "Throws null reference exception",
         [](Call&) { throw std::runtime_error("Object reference not set to an instance of an object."); }},
        {"ramFill", 0, 1, "Fills [o] MB of RAM memory by creating 1MB byte arrays, 100 by default", RamFill},
        {"ramClean", 0, 1,
         "Cleans [o] MB of RAM occupied by byte arrays generated by ramFill command, clears all by default", RamClean},
        // Memory is freed as it goes out of use, so there is nothing to collect.
        {"RunGarbageCollector", 0, kAny,
         "Runs the garbage collector manually. Might be used to check for errors that happen when it launches "
         "automatically",
         [](Call&) {}},
        {"logGCTotalMemory", 0, 1, "Logs Garbage collector info to console", [](Call&) {}},
        {"logPools", 0, kAny, "Logs the counters of the object pools",
         [](Call& call) {
             // The report is both the command's answer and a log entry, so it can be read later as
             // well.
             call.result = PoolRegistry::Report();
             Log::Info(call.result);
         }},
        {"logPrefabPool", 0, kAny, "Logs current prefab pool", [](Call&) {}},
        {"getScreenSafeArea", 0, kAny, "Logs device's screen safe area", ScreenSafeArea},
        // No window here has cutouts.
        {"getScreenCutouts", 0, kAny, "Logs device's screen cutouts", [](Call& call) { call.result = "[]"; }},
        {"getScreenResolution", 0, kAny, "Logs device's screen resolution", ScreenResolution},
        {"getScreenDimensions", 0, kAny, "Logs device's screen dimensions",
         [](Call& call) {
             // The same size as getScreenResolution gives, but with the numbers in quotes and
             // without the refresh rate.
             const PixelSize size = Window(call).Size();
             call.result = fmt::format(R"({{"width":"{}","height":{}}})", size.x, size.y);
         }},
        {"getIsFullScreen", 0, kAny, "Logs device's fullScreen state",
         [](Call& call) { call.result = fmt::format(R"({{"fullScreen":{}}})", Window(call).IsFullScreen()); }},
        {"getFullScreenMode", 0, kAny, "Logs device's fullScreen mode",
         [](Call& call) {
             call.result = fmt::format(R"({{"fullScreenMode":"{}"}})",
                                       Window(call).IsFullScreen() ? "FullScreenWindow" : "Windowed");
         }},
        {"setResolutionFactor", 0, 1,
         "Sets resolution factor to [o], 105 by default meaning 105% of starting resolution", SetResolutionFactor},
        {"setFPS", 1, 1, "Sets target frame rate to [x]", SetFrameRate},
        {"increaseFPS", 0, kAny, "Increases target frame rate by 5", [](Call& call) { ChangeFrameRate(call, 5); }},
        {"decreaseFPS", 0, kAny, "Decreases target frame rate by 5", [](Call& call) { ChangeFrameRate(call, -5); }},
        {"showPopup", 0, kAny, "Spawns popup of given [name], use listPopups to get list of showable popups' names.",
         ShowPopup},
        {"listPopups", 0, kAny, "Lists all possible popups' name that can be shown with showPopup command.",
         ListPopups},
        {"ShowMultiplyCoinsPopup", 0, 0, "Shows MultiplyCoinsPopup",
         [](Call& call) { Popups(call).Shop().ShowMultiplyCoinsPopup(); }},
        // The game server never anonymises a player, so there is nothing to block.
        {"ShowAnonymizationBlockerPopup", 0, 0, "Shows Anonymization Blocker Popup", [](Call&) {}},
        {"showReviewPopup", 0, kAny, "Shows review/rate usShow popup",
         [](Call& call) { Popups(call).Shop().ShowReview(); }},
        {"getZEBPSProfile", 0, kAny, "Logs ZEB player service profile ", LogPlayerProfile},
        {"setAdDebuggerWindow", 0, 1, "Sets ad debugger window to true/false, true by default", SetAdDebuggerWindow},
        {"logAdsDebugInfo", 0, 0, "Logs all interstitial placements debug info",
         [](Call& call) { Log::Info(call.Services().Ads().LogInterstitialsDebugInfo()); }},
        {"DebugAdShowDebugger", 0, kAny, "Show native ads debbuger",
         [](Call& call) { call.Services().Framework().Mediation().OpenDebuggingSuite(); }},
        {"CmpReset", 0, kAny, "Reset CMP to default status where it is required to be shown",
         [](Call& call) { SetCmpTestMode(call, std::nullopt); }},
        {"CmpRequired", 0, kAny, "Set CMP as mandatory to show for the user",
         [](Call& call) { SetCmpTestMode(call, 1); }},
        {"CmpNotRequired", 0, kAny, "Set CMP as not needed to be gained from the user",
         [](Call& call) { SetCmpTestMode(call, 0); }},
        {"ShowAd", 0, 1,
         "Shows ad with [o] placement, parameter needs to be [0-10] integer default is 'none' (10) placement", ShowAd},
        {"logAdsStats", 0, kAny, "Logs stats about caps reached for all ad placements", LogAdsStats},
    };
}

}  // namespace Vantor
