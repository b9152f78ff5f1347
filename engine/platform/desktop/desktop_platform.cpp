#include "engine/platform/desktop/desktop_platform.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <SDL.h>

#include "engine/platform/desktop/desktop_system.h"
#include "engine/platform/desktop/sdl_audio_device.h"
#include "engine/platform/desktop/sdl_window.h"
#include "engine/platform/desktop/thread_jobs.h"
#include "engine/platform/native/curl_http.h"
#include "engine/platform/native/disk_files.h"
#include "engine/platform/native/free_type_glyphs.h"
#include "engine/platform/native/image_codec.h"
#include "engine/platform/native/silent_audio_device.h"
#include "engine/platform/native/sqlite_store.h"

namespace Engine {
namespace {

class DesktopPlatform final : public IPlatform {
public:
    explicit DesktopPlatform(const DesktopOptions& options)
        : lock_(options.dataFolder),
          window_(options.title, options.windowSize),
          files_(options.dataFolder, DiskFiles::Use::Private),
          store_(options.dataFolder),
          device_(painter_.Renderer(), options.language),
          speakers_(options.mute ? nullptr : SdlAudioDevice::Open()) {}

    IClock& Clock() override { return clock_; }
    IRandom& Random() override { return random_; }
    IDevice& Device() override { return device_; }
    IWindow& Window() override { return window_; }
    IPainter& Painter() override { return painter_; }
    IGlyphs& Glyphs() override { return glyphs_; }
    const IImageCodec& Images() override { return codec_; }
    IAudioDevice& Audio() override { return speakers_ ? static_cast<IAudioDevice&>(*speakers_) : silence_; }
    const IFiles& Resources() override { return resources_; }
    IFiles& Files() override { return files_; }
    IKeyValueStore& Store() override { return store_; }
    IHttp& Http() override { return http_; }
    IJobs& Jobs() override { return jobs_; }

    void BeginFrame() override {
        clock_.StartFrame();
        window_.PollEvents();
        silence_.Advance(clock_.FrameSeconds());
    }

    void DeliverResults() override {
        jobs_.Deliver();
        http_.Deliver();
        window_.DeliverOpenings();
    }

    void EndFrame() override { store_.CommitIfChanged(); }
    bool AwaitsResults() const override { return jobs_.Busy() || http_.Busy(); }

private:
    FolderLock lock_;
    SdlWindow window_;
    ImageCodec codec_;
    GlPainter painter_{window_, codec_};
    FreeTypeGlyphs glyphs_;
    DiskFiles resources_{BakedDataFolder()};
    DiskFiles files_;
    SqliteStore store_;
    SystemClock clock_;
    SystemRandom random_;
    DesktopDevice device_;
    std::unique_ptr<SdlAudioDevice> speakers_;
    SilentAudioDevice silence_;
    CurlHttp http_;
    ThreadJobs jobs_;  // last, so that unfinished work still has the files and the codec
};

}  // namespace

std::filesystem::path UserDataFolder(std::string_view name) {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::filesystem::path(data) / name;
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("Cannot find a data folder: neither XDG_DATA_HOME nor HOME is set");
    return std::filesystem::path(home) / ".local/share" / name;
}

std::unique_ptr<IPlatform> OpenDesktop(const DesktopOptions& options) {
    try {
        return std::make_unique<DesktopPlatform>(options);
    } catch (const SqliteError& error) {
        // Only a store that cannot be opened at all comes this far: a damaged one is set aside and restored. A player
        // who started the game from a menu has no terminal to read, so it is said in a window as well.
        const std::string why = "The saved game in " + options.dataFolder.string() +
                                " cannot be read, and nothing was changed: " + error.what();
        const std::string title = options.title + " cannot start";
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), why.c_str(), nullptr);
        throw std::runtime_error(why);
    }
}

void RunMainLoop(IWindow& window, const std::function<double()>& frame) {
    using Clock = std::chrono::steady_clock;
    constexpr int kFastestRate = 360;
    constexpr int kHiddenRate = 20;
    auto due = Clock::now();
    while (!window.IsClosed()) {
        const double wait = frame();
        const auto ended = Clock::now();
        const int target = window.TargetFrameRate() > 0 ? window.TargetFrameRate() : kFastestRate;
        const auto period =
            std::chrono::nanoseconds(std::chrono::seconds(1)) / (window.IsVisible() ? target : kHiddenRate);
        // Where vsync has already used up the period there is nothing left to sleep, and lost time is not made up.
        due = std::max(due + period, Clock::now());
        if (wait <= 0) {
            std::this_thread::sleep_until(due);
            continue;
        }
        // Not sooner than the pace allows, so that input alone cannot drive more frames than the target rate.
        std::this_thread::sleep_until(due);
        const auto left = std::chrono::duration<double>(wait) - (Clock::now() - ended);
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        // Leaves the event in the queue for the next frame to take.
        if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<int64_t>(milliseconds, 1000)));
        due = Clock::now();
    }
}

}  // namespace Engine
