/*
 * Fills the process in order of need: first the runtime, platform and scene it borrows, then the
 * services built on the clock, then the configuration files, and last the component types and the
 * focus events. Focus changes reach the measurements before the subscribers of the process's own
 * event.
 */
#include "app/foundation/process.h"

#include "app/common/model/ads_parameters.h"
#include "app/common/model/build_config.h"
#include "app/common/model/game_config.h"
#include "app/common/model/web_parameters.h"
#include "app/foundation/input_button.h"
#include "app/foundation/time_measurement_manager.h"
#include "app/foundation/time_utils.h"
#include "app/foundation/ui_scaler.h"
#include "engine/platform/memory_meter.h"
#include "engine/runtime/runtime.h"
#include "shared/app_version.h"
#include "shared/storage/json.h"

namespace Vantor {

namespace {

template <class Config>
Config& LoadConfig(AppProcess& process, const std::string& name) {
    // The name may hold folders: "Parameters/AdsParameters/ads" is read from
    // config/Parameters/AdsParameters/ads.json.
    const std::string path = "config/" + name + ".json";
    return process.Create<Config>(JSON::Parse<Config>(process.Platform().Resources().Read(path), {}, path));
}

// A window that opens behind another says that it has no focus, without ever having had it. That must not pause it.
void BroadcastFocus(AppProcess& process) {
    // `hadFocus` lives in the closure and holds the last state seen: after true, the notices
    // false, false, true give two broadcasts.
    auto broadcast = [&process, hadFocus = process.Platform().Window().HasFocus()](bool hasFocus) mutable {
        if (std::exchange(hadFocus, hasFocus) == hasFocus) return;
        process.Measurements().SetFocus(hasFocus);
        process.ApplicationFocusChanged().Invoke(hasFocus);
    };
    process.GetRuntime().OnFocusChanged().Subscribe(process.Life(), broadcast);
}

}  // namespace

void SetUpProcess(AppProcess& process, Runtime& runtime, const LaunchSettings& launch) {
    IPlatform& platform = runtime.Platform();
    process.Lend(runtime);
    process.Lend(platform);
    process.Lend(runtime.GetScene());
    process.Create<MemoryMeter>(platform.Clock());
    process.Create<TimeUtils>(platform.Clock());
    process.Create<TimeMeasurementManager>(platform.Clock(), platform.Store());
    process.Create<WebParameters>(launch.query);
    process.Create<LaunchSettings>(launch);

    BuildConfig& build = LoadConfig<BuildConfig>(process, "build");
    if (build.clientVersion.empty()) build.clientVersion = BuildVersion();
    // This path needs `build.env`, so the build file is read first: an env of "dev" gives
    // config/Parameters/dev.json.
    LoadConfig<GameConfig>(process, "Parameters/" + build.env).BindServer(launch.serverAddress, launch.serverSecret);
    LoadConfig<AdsParameters>(process, "Parameters/AdsParameters/ads");

    runtime.Templates().Components().Add<InputButton>();
    runtime.Templates().Components().Add<UIScaler>();
    BroadcastFocus(process);
}

}  // namespace Vantor
