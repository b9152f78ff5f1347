#include "engine/runtime/runtime.h"

#include <algorithm>
#include <future>
#include <limits>
#include <memory>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_emitter.h"
#include "engine/runtime/freed_memory.h"
#include "engine/ui/canvas.h"

namespace Engine {

Runtime::Runtime(IPlatform& platform)
    : platform_(platform),
      sprites_(platform.Resources(), platform.Painter(), platform.Images()),
      font_(platform.Glyphs(), platform.Painter(), ReadBakedGlyphs(platform.Resources())),
      audio_(platform.Audio(), platform.Resources()),
      animators_(platform.Resources(), sprites_),
      templates_(scene_, platform.Resources()),
      input_(scene_, drawList_, platform.Window()) {
    scene_.Provide(*this);
    scene_.Provide(platform_);
    scene_.Provide(platform_.Random());
    scene_.Provide(sprites_);
    scene_.Provide(font_);
    scene_.Provide(templates_);
    scene_.Provide(input_);
    scene_.Provide(audio_);
    scene_.Provide(animators_);
    scene_.Provide(tweens_);

    ComponentRegistry& components = templates_.Components();
    components.Add<Animator>();
    components.Add<AudioSource>();
    components.Add<ParticleEmitter>();
    FitScreen();
}

void Runtime::UseLanguage(std::string_view languageCode) {
    if (languageCode == font_.Language()) return;
    const auto read = [&resources = platform_.Resources(), code = std::string(languageCode)] {
        return ReadBakedPages(resources, code);
    };
#ifdef __EMSCRIPTEN__
    font_.UseLanguage(languageCode, read);
#else
    // A language's own pages are megabytes (Japanese has two of 2.5 MB): they are read beside the frames from the
    // moment the language is chosen, so that the first of its texts that is drawn does not wait for the disk.
    auto pages = std::make_shared<std::future<std::vector<GlyphAtlas>>>(std::async(std::launch::async, read));
    font_.UseLanguage(languageCode, [pages] { return pages->get(); });
#endif
}

// Components may use any of the services while they go.
Runtime::~Runtime() {
    UnloadScene();
}

void Runtime::RunFrame() {
    platform_.BeginFrame();
    Time().Advance(platform_.Clock().FrameSeconds());
    scene_.Guarded([this] { FitScreen(); });
    HandleInput();
    if (platform_.Window().IsClosed()) {
        // The game has saved what the player leaves with, and nothing may change it now.
        scene_.Guarded([this] { platform_.EndFrame(); });
        return;
    }
    scene_.Guarded([this] { platform_.DeliverResults(); });

    onUpdate_.Invoke(Time().Delta());
    scene_.Update();
    scene_.Guarded([this] { tweens_.Update(Time().Delta()); });
    scene_.Animate();
    scene_.LateUpdate();
    onEndOfFrame_.Invoke(Time().Delta());
    if (sceneToLoad_) SwitchScene();

    scene_.Guarded([this] { animators_.PoseLatecomers(); });
    scene_.Guarded([this] { layoutsInLastFrame_ = layout_.Run(); });
    scene_.FreeDestroyed();
    sprites_.ReleaseDroppedPictures();
    // Before the drawing is presented, so that the old pages are gone before the new ones are decoded.
    if (std::exchange(releaseUnseenPages_, false)) {
        scene_.Guarded([this] { sprites_.ReleasePagesNotDrawnBy([this] { BuildDrawing(); }); });
        ReturnFreedMemory();  // of the pages and the objects of the screen that was left
    }
    Present();
    scene_.Guarded([this] { platform_.EndFrame(); });
}

void Runtime::Present() {
    IWindow& window = platform_.Window();
    bool changed = true;  // as far as anybody can tell, in a window that nobody sees
    if (window.IsVisible()) {
        scene_.Guarded([&] {
            changed = BuildDrawing() != presented_;
            const bool whole = presentEveryFrame_ || window.WasExposed();
            if (!changed && !whole) return;
            std::swap(drawing_, presented_);
            ++presents_;
            platform_.Painter().Present(presented_, whole);
        });
    }
    // A tween that only waits asks for the frame in which its wait ends, not for every frame until then.
    constexpr double kNever = std::numeric_limits<double>::infinity();
    const double quiet = Time().Scale() > 0 ? tweens_.QuietFor() / Time().Scale() : kNever;
    const bool moving = changed || quiet <= 0 || platform_.AwaitsResults() || input_.GetPointer().held;
    if (quiet < kNever) Time().RequestFrameWithin(quiet);
    secondsUntilNextFrame_ = moving ? 0 : std::min(Time().NextFrameWithin(), kLongestWait);
}

void Runtime::FitScreen() {
    const Vec2 screen(platform_.Window().Size());
    GetCamera().SetScreen(screen, platform_.Window().SafeArea());
    sprites_.SetScreenScale(std::min(screen.x / kReferenceLayout.x, screen.y / kReferenceLayout.y));
}

void Runtime::HandleInput() {
    const bool wasTyping = static_cast<bool>(input_.Focus());
    input_.Process();
    if (!wasTyping && input_.KeyWentDown(Key::Escape)) scene_.Guarded([this] { onBackKey_.Invoke(); });
    for (const InputEvent& event : platform_.Window().Events()) {
        using Type = InputEvent::Type;
        if (event.type == Type::FocusGained || event.type == Type::FocusLost) {
            scene_.Guarded([&] { onFocusChanged_.Invoke(event.type == Type::FocusGained); });
        } else if (event.type == Type::Quit) {
            // A handler that fails must not leave the player with a window that will not close.
            const bool handled =
                onQuitRequested_.HasHandlers() && scene_.Guarded([this] { onQuitRequested_.Invoke(); });
            if (!handled) platform_.Window().Close();
        }
    }
}

const Drawing& Runtime::BuildDrawing() {
    layout_.Run();
    drawList_.Draw(drawing_);
    scene_.Guarded([this] { onOverlay_.Invoke(drawing_); });
    return drawing_;
}

void Runtime::AddScene(std::string name, SceneMaker make) {
    makers_.insert_or_assign(std::move(name), std::move(make));
}

void Runtime::LoadScene(std::string_view name) {
    if (!makers_.contains(name)) throw std::invalid_argument(fmt::format("There is no scene '{}'", name));
    sceneToLoad_ = name;
}

void Runtime::SwitchScene() {
    sceneName_ = *std::exchange(sceneToLoad_, std::nullopt);
    UnloadScene();
    sceneLife_.Renew();
    Time().SetScale(1);
    scene_.Guarded([this] { sceneOwner_ = makers_.at(sceneName_)(*this); });
    sprites_.ReleaseUnusedPages();
}

void Runtime::UnloadScene() {
    sceneLife_.End();
    sceneOwner_.reset();
    scene_.Clear();
}

Subscription Runtime::EachUpdate(LifetimeRef lifetime, std::function<void(float)> callback) {
    return onUpdate_.Subscribe(std::move(lifetime), Guard(std::move(callback)));
}

Subscription Runtime::EachEndOfFrame(LifetimeRef lifetime, std::function<void(float)> callback) {
    return onEndOfFrame_.Subscribe(std::move(lifetime), Guard(std::move(callback)));
}

std::function<void(float)> Runtime::Guard(std::function<void(float)> callback) {
    return [this, callback = std::move(callback)](float deltaTime) { scene_.Guarded([&] { callback(deltaTime); }); };
}

}  // namespace Engine
