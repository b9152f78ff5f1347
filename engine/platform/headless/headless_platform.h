#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform/headless/headless_system.h"
#include "engine/platform/headless/headless_window.h"
#include "engine/platform/headless/offscreen_surface.h"
#include "engine/platform/headless/scripted_http.h"
#include "engine/platform/i_platform.h"
#include "engine/platform/native/disk_files.h"
#include "engine/platform/native/free_type_glyphs.h"
#include "engine/platform/native/image_codec.h"
#include "engine/platform/native/sqlite_store.h"
#include "shared/storage/files.h"

namespace Engine {

struct HeadlessOptions {
    PixelSize size{540, 960};
    /// By default a temporary one. Name the same folder again to play on after a restart.
    std::filesystem::path dataFolder{};
    std::filesystem::path resourceFolder = BakedDataFolder();
    uint32_t seed = 1;
    std::string language = "en";  // the device's
    /// The device's calendar at the start, when not the clock's own. A game never goes back from the latest time that
    /// it has read, so one that plays on after another must start at that one's time, not be set to it later.
    std::optional<int64_t> utcMilliseconds{};
};

/// Runs the same way every time and as fast as it can. The accessors give the types that a test can steer.
class HeadlessPlatform final : public IPlatform {
public:
    explicit HeadlessPlatform(const HeadlessOptions& options = {});

    SteppedClock& Clock() override { return clock_; }
    IRandom& Random() override { return random_; }
    HeadlessDevice& Device() override { return device_; }
    HeadlessWindow& Window() override { return window_; }
    IPainter& Painter() override { return painter_; }
    IGlyphs& Glyphs() override { return glyphs_; }
    const IImageCodec& Images() override { return codec_; }
    RecordingAudioDevice& Audio() override { return audio_; }
    const IFiles& Resources() override { return resources_; }
    IFiles& Files() override { return files_; }
    IKeyValueStore& Store() override { return store_; }
    ScriptedHttp& Http() override { return http_; }
    IJobs& Jobs() override { return jobs_; }

    void BeginFrame() override;
    void DeliverResults() override;
    void EndFrame() override { store_.CommitIfChanged(); }
    bool AwaitsResults() const override { return jobs_.Busy() || http_.Busy(); }

    /// While it is full, writing a file and committing the store throw.
    void SetDiskFull(bool full) { files_.full = store_.full = full; }

private:
    struct FailingFiles final : DiskFiles {
        using DiskFiles::DiskFiles;
        void Write(std::string_view path, std::string_view bytes) override;
        bool full = false;
    };
    struct FailingStore final : SqliteStore {
        using SqliteStore::SqliteStore;
        ~FailingStore() override;
        void Commit() override;
        bool full = false;
    };

    TemporaryFolder scratch_;
    SteppedClock clock_;
    SeededRandom random_;
    HeadlessDevice device_;
    HeadlessWindow window_;
    ImageCodec codec_;
    OffscreenSurface surface_;
    GlPainter painter_{surface_, codec_};
    FreeTypeGlyphs glyphs_;
    RecordingAudioDevice audio_;
    DiskFiles resources_;
    FailingFiles files_;
    FailingStore store_;
    ScriptedHttp http_{clock_, device_};
    SteppedJobs jobs_;
};

}  // namespace Engine
