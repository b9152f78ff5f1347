/*
 * Ties the developer tools to the running process: the constructor registers the command tables
 * with one terminal and subscribes Update to every frame. Update then polls the server, feeds the
 * pointer to the circle gesture, updates the console window and reads the speed keys. The
 * automation server exists only after Listen, so the code that uses it tests server_ first. Ad
 * events go out through it as JSON.
 */
#include "app/dev/dev_service.h"

#include "app/dev/automation/actions.h"
#include "app/dev/commands/commands.h"
#include "app/foundation/time_utils.h"
#include "engine/platform/i_platform.h"
#include "engine/runtime/runtime.h"
#include "shared/storage/json_writer.h"

namespace Vantor {
namespace {

constexpr float kTimeScaleStep = 0.1F;
constexpr float kMaxTimeScale = 20;

// "2026-03-01T12:30:05.250+02:00"
std::string LocalTimestamp(TimeUtils& clock) {
    const CalendarTime now = clock.ToLocal(clock.Time());
    // The sign is printed apart, so the minutes are taken without it: an offset of -330 minutes
    // gives 330, then 330 / 60 = 5 and 330 % 60 = 30, written as -05:30.
    const std::int64_t minutes = std::abs(clock.UtcOffset()) / kMillisecondsPerMinute;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}{}{:02}:{:02}", now.year, now.month, now.day, now.hour,
                       now.minute, now.second, now.millisecond, clock.UtcOffset() < 0 ? '-' : '+', minutes / 60,
                       minutes % 60);
}

}  // namespace

DevService::DevService(AppProcess& process)
    : process_(process),
      logService_(process.GetScene()),
      window_(process.GetRuntime(), terminal_),
      lifetime_(process.Life()) {
    for (const auto& commands : {PlayerCommands(), LevelCommands(), MapCommands(), StoreCommands(),
                                 DiagnosticCommands(), WindowCommands(), FeatureCommands()})
        terminal_.Register(commands);
    gesture_.CircleGestureDetected().Subscribe(lifetime_, [this] { window_.Toggle(); });
    process.GetRuntime().EachUpdate(lifetime_, [this](float) { Update(); });
}

int DevService::Listen(int port, const std::string& token) {
    const auto answer = [this](const std::string& command) {
        return Answer(command, process_, terminal_, logService_);
    };
    // Written before the server is made, so a failed write throws without starting it. The line
    // break is not part of the token the server gets.
    process_.Platform().Files().Write(kTokenFile, token + "\n");
    process_.Lend(server_.emplace(port, token, answer));  // for the commands whose answers come later
    return server_->Port();
}

void DevService::Update() {
    if (server_) server_->Poll();
    const Input::Pointer& pointer = process_.GetRuntime().GetInput().GetPointer();
    gesture_.Update(pointer.held, pointer.position, process_.GetRuntime().GetCamera().ScreenSize());
    window_.Update();
    ReadSpeedKeys();
}

void DevService::ReadSpeedKeys() {
    const Input& input = process_.GetRuntime().GetInput();
    // While something has the focus the keys are left to it, so typing does not change the speed.
    // Held keys act on each frame: going from 1 to 20 takes about 190 frames.
    if (input.Focus()) return;
    if (input.IsHeld(Key::KeypadMinus)) ModifyTimeScale(-kTimeScaleStep);
    if (input.IsHeld(Key::KeypadPlus)) ModifyTimeScale(kTimeScaleStep);
    if (input.KeyWentDown(Key::KeypadEnter)) process_.GetRuntime().Time().SetScale(1);
}

void DevService::ModifyTimeScale(float modifier) {
    FrameTime& time = process_.GetRuntime().Time();
    time.SetScale(std::clamp(time.Scale() + modifier, 0.0F, kMaxTimeScale));
}

void DevService::SendAdMessage(Placement placement, AdType type, const AdResult* result) {
    if (!server_) return;
    JsonWriter json;
    json.BeginObject().Key("Placement").String(EnumName(placement)).Key("AdType").String(EnumName(type));
    // OnShowAd passes null, and its message then has no AdResult key.
    if (result != nullptr) {
        json.Key("AdResult").BeginObject().Key("status").String(EnumName(result->status));
        json.Key("networkName").String(result->networkName).EndObject();
    }
    server_->SendMessage(json.Key("Timestamp").String(LocalTimestamp(process_.Clock())).EndObject().Text());
}

}  // namespace Vantor
