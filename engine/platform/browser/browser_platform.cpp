/*
 * Puts together the platform that the engine runs on inside a web page, and drives it from the
 * browser's animation frames. BrowserPlatform owns one object for each service and lends it out by
 * reference. BeginFrame sets the frame's time before it takes the input and moves the silent audio
 * on, DeliverResults hands over finished jobs and web answers, and EndFrame commits the store.
 * Baked files are read through a wrapper that logs requests for files known to be left out, while
 * the store lives in memory alone.
 */
#include "engine/platform/browser/browser_platform.h"

#include <map>
#include <random>
#include <set>

#include <emscripten/emscripten.h>

#include "engine/platform/browser/browser_window.h"
#include "engine/platform/browser/fetch_http.h"
#include "engine/platform/headless/headless_system.h"
#include "engine/platform/native/disk_files.h"
#include "engine/platform/native/gl_painter.h"
#include "engine/platform/native/image_codec.h"
#include "engine/platform/native/silent_audio_device.h"
#include "engine/text/glyph_measures.h"
#include "shared/log.h"
#include "shared/text.h"

namespace Engine {
namespace {

// JavaScript gives UTC minus local time, so the sign is turned: at two hours ahead of UTC it says
// -120, this returns 120, and PageClock makes 7200 seconds of it.
EM_JS(int, PageUtcOffsetMinutes, (), { return -new Date().getTimezoneOffset(); });
EM_JS(double, PageUtcMilliseconds, (), { return Date.now(); });
// The caller owns the returned text and must free it, as PageDevice does. Only the first two
// letters are kept, so "en-GB" gives "en"; a browser that names no language gives "en" too.
EM_JS(char*, PageLanguage, (), { return Module.newText((navigator.language || "en").slice(0, 2)); });

// Seconds and FrameSeconds change only in StartFrame, so that everything done in one frame sees
// the same time. UtcMilliseconds asks the page at each call and can move on within a frame.
class PageClock final : public IClock {
public:
    double Seconds() const override { return now_; }
    float FrameSeconds() const override { return frame_; }
    int64_t UtcMilliseconds() const override { return static_cast<int64_t>(PageUtcMilliseconds()); }
    int UtcOffsetSeconds() const override { return PageUtcOffsetMinutes() * 60; }

    void StartFrame() {
        // Milliseconds since this clock was made, turned into seconds.
        const double now = (emscripten_get_now() - start_) / 1000;
        // The frame's length is taken before now_ moves on, since it is the difference between the
        // two. From 2.000 to 2.016 it is 0.016; should the reading fall back to 1.9, the frame
        // lasts 0 and now_ stays at 2.000, so time never runs backwards.
        frame_ = static_cast<float>(std::max(0.0, now - now_));
        now_ = std::max(now_, now);
    }

private:
    double start_ = emscripten_get_now();
    double now_ = 0;
    float frame_ = 0;
};

// The browser seeds it from its own source of randomness.
class PageRandom final : public IRandom {
public:
    uint32_t NextBits() override { return static_cast<uint32_t>(generator_()); }

private:
    std::mt19937 generator_{std::random_device{}()};
};

class PageDevice final : public IDevice {
public:
    PageDevice() {
        char* language = PageLanguage();
        facts_.language = language;
        std::free(language);
    }
    const DeviceFacts& Facts() const override { return facts_; }
    Reachability Network() const override { return Reachability::LocalNetwork; }

private:
    // The language given here only fills the place until the constructor's body sets the browser's
    // own.
    DeviceFacts facts_{RuntimePlatform::Browser, "Browser", "Web", "WebGL", "en", "", 2048, 1, 96};
};

/// Lasts as long as the page: the editor keeps nothing of the player's.
class MemoryStore final : public IKeyValueStore {
public:
    // The map compares whole strings, so the key is copied into one for the search. A missing key
    // gives nullopt, which differs from a key that holds an empty value.
    std::optional<std::string> Find(std::string_view key) const override {
        const auto found = values_.find(std::string(key));
        if (found == values_.end()) return std::nullopt;
        return found->second;
    }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : values_) keys.push_back(key);
        return keys;
    }
    void SetString(std::string_view key, std::string_view value) override { values_[std::string(key)] = value; }
    void Remove(std::string_view key) override { values_.erase(std::string(key)); }
    void Clear() override { values_.clear(); }
    // Copies all values, so FindLastGood answers as of the last Commit. If "1" was committed and
    // "2" is then set, Find gives "2" while FindLastGood still gives "1", until the next Commit at
    // the frame's end.
    void Commit() override { lastGood_ = values_; }
    std::optional<std::string> FindLastGood(std::string_view key) const override {
        const auto found = lastGood_.find(std::string(key));
        if (found == lastGood_.end()) return std::nullopt;
        return found->second;
    }
    void Vouch(std::string_view) override {}
    bool TakeLost() override { return false; }
    bool TakeCopyFailed() override { return false; }

private:
    std::map<std::string, std::string> values_;
    std::map<std::string, std::string> lastGood_;
};

/// The measures that the content build took from the typeface; the glyphs themselves are all on the baked pages.
class BakedGlyphs final : public IGlyphs {
public:
    explicit BakedGlyphs(const IFiles& resources)
        : measures_(GlyphMeasures::Read(resources.Read(GlyphMeasures::kResource))) {}

    FontMetrics Metrics() override { return measures_.metrics; }
    float Advance(char32_t character) override {
        const auto found = measures_.advances.find(character);
        if (found != measures_.advances.end()) return found->second;
        Missing(character);
        // The blank takes the width of a space, or 0.25 where the measures hold no space, so that
        // the text after it still moves on.
        return measures_.advances.contains(U' ') ? measures_.advances.at(U' ') : 0.25f;
    }
    float Kerning(char32_t left, char32_t right) override {
        // The order of the pair counts: the kerning of A before V is not that of V before A. Most
        // pairs need none, so a missing pair is 0 and is not logged.
        const auto found = measures_.kerning.find({left, right});
        return found == measures_.kerning.end() ? 0 : found->second;
    }
    // A character that no text of the game holds is drawn blank.
    GlyphImage Rasterize(char32_t character, int) override {
        Missing(character);
        return {};
    }

private:
    void Missing(char32_t character) {
        // Advance and Rasterize both come here, perhaps in every frame; insert tells whether the
        // character is new, so each is logged once.
        if (missing_.insert(character).second) {
            Log::Warning(fmt::format("U+{:04X} was not baked, and is drawn blank", uint32_t{character}));
        }
    }

    GlyphMeasures measures_;
    std::set<char32_t> missing_;
};

/// The baked files that the page carries. The page's build names the baked files it left out without meaning to go
/// without them; the editor asking for one of those is a fault of the page's file list, and is logged as one.
class CarriedFiles final : public DiskFiles {
public:
    // The list holds one path on each line. Without it notCarried_ stays empty, and the checks
    // below find nothing to report.
    explicit CarriedFiles(const std::string& folder) : DiskFiles(folder) {
        if (!DiskFiles::Exists(kNotCarried)) return;
        for (const std::string& path : Split(DiskFiles::Read(kNotCarried), '\n')) {
            // An empty line names no file; kept in the set, it would be reported by List for the
            // top folder.
            if (!path.empty()) notCarried_.insert(path);
        }
    }

    // Check only logs: the answer still comes from the disk, just as it would without the list.
    bool Exists(std::string_view path) const override {
        Check(path);
        return DiskFiles::Exists(path);
    }
    std::string Read(std::string_view path) const override {
        Check(path);
        return DiskFiles::Read(path);
    }
    std::vector<std::string> List(std::string_view folder) const override {
        // The slash keeps a folder from matching others that begin with its name. The set is
        // sorted, so the matching paths stand together: for "maps" the loop reports "maps/a" and
        // "maps/b", then stops at "maps2/c". An empty folder matches every path on the list, and
        // files in deeper folders count as well.
        const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
        for (auto left = notCarried_.lower_bound(prefix); left != notCarried_.end() && left->starts_with(prefix);
             ++left) {
            Report(*left);
        }
        return DiskFiles::List(folder);
    }

private:
    static constexpr std::string_view kNotCarried = "not_carried.txt";

    void Check(std::string_view path) const {
        if (const auto found = notCarried_.find(path); found != notCarried_.end()) Report(*found);
    }
    void Report(const std::string& path) const {
        // Each path is logged once, however often it is asked for.
        if (reported_.insert(path).second) {
            Log::Error(
                fmt::format("The page does not carry {}, which the editor asks for: add it to the page's files", path));
        }
    }

    std::set<std::string, std::less<>> notCarried_;
    // Mutable, because the const reading methods must note what they have reported.
    mutable std::set<std::string, std::less<>> reported_;
};

// The members are built in the order of their declaration, and some need earlier ones: painter_ is
// made from window_ and codec_, and glyphs_ reads its measures from resources_. Moving one of
// these above what it needs would use an object that does not exist yet.
class BrowserPlatform final : public IPlatform {
public:
    explicit BrowserPlatform(const BrowserOptions& options)
        : window_(options.canvas), resources_(options.dataFolder), glyphs_(resources_) {}

    IClock& Clock() override { return clock_; }
    IRandom& Random() override { return random_; }
    IDevice& Device() override { return device_; }
    IWindow& Window() override { return window_; }
    IPainter& Painter() override { return painter_; }
    IGlyphs& Glyphs() override { return glyphs_; }
    const IImageCodec& Images() override { return codec_; }
    IAudioDevice& Audio() override { return silence_; }
    const IFiles& Resources() override { return resources_; }
    IFiles& Files() override { return files_; }
    IKeyValueStore& Store() override { return store_; }
    IHttp& Http() override { return http_; }
    IJobs& Jobs() override { return jobs_; }

    void BeginFrame() override {
        // Comes first, since the audio below is moved on by the frame length that this sets.
        clock_.StartFrame();
        window_.PollEvents();
        silence_.Advance(clock_.FrameSeconds());
    }
    void DeliverResults() override {
        jobs_.Deliver();
        http_.Deliver();
    }
    void EndFrame() override { store_.Commit(); }
    // A web request counts until its answer has been delivered, not merely until it has arrived,
    // so results that still wait for DeliverResults are included.
    bool AwaitsResults() const override { return jobs_.Busy() || http_.Busy(); }

private:
    CanvasWindow window_;
    ImageCodec codec_;
    GlPainter painter_{window_, codec_};
    CarriedFiles resources_;
    BakedGlyphs glyphs_;
    DiskFiles files_{"/home/web_user/carpool"};
    MemoryStore store_;
    PageClock clock_;
    PageRandom random_;
    PageDevice device_;
    SilentAudioDevice silence_;
    FetchHttp http_;
    SteppedJobs jobs_;  // the page has one thread: a job runs in the frame after it was asked for
};

// The browser loop takes a plain function without data of its own, so the frame to run is reached
// through this pointer. RunBrowserLoop sets it before the loop starts.
std::function<void()>* loopFrame = nullptr;

void RunLoopFrame() {
    Log::Catch("A frame", [] { (*loopFrame)(); });
}

}  // namespace

std::unique_ptr<IPlatform> OpenBrowser(const BrowserOptions& options) {
    return std::make_unique<BrowserPlatform>(options);
}

void RunBrowserLoop(std::function<void()> frame) {
    // Never deleted, since the loop goes on using it after this function's stack has been left.
    loopFrame = new std::function<void()>(std::move(frame));
    // Not returning keeps the caller's objects alive for the frames.
    emscripten_set_main_loop(RunLoopFrame, 0, EM_TRUE);
    // The loop call, told to simulate an endless loop, leaves by a JavaScript exception, so
    // control does not come here. The abort keeps the promise of [[noreturn]].
    std::abort();
}

}  // namespace Engine
