#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/animation/animator_library.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_mixer.h"
#include "engine/platform/i_platform.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/text/font.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"

namespace Engine {

/// What the game keeps alive for one loaded scene. It goes before the scene's nodes do.
class ISceneOwner {
public:
    virtual ~ISceneOwner() = default;
};

/// The engine on one platform. A frame runs: input, results of jobs and requests, update callbacks, component updates,
/// tweens, animators, late updates, end-of-frame callbacks, a scene load, layout, freeing, drawing.
/// An error in a callback is logged and raised as the scene's OnError, and the frame goes on.
class Runtime {
public:
    using SceneMaker = std::function<std::unique_ptr<ISceneOwner>(Runtime&)>;

    explicit Runtime(IPlatform& platform);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    void RunFrame();
    /// The longest that a still screen waits for input before its next frame, so that whatever counts time in the
    /// frames it is given sees it pass as before, a little later at most.
    static constexpr double kLongestWait = 0.25;
    /// After a frame: how long the next one may wait for input. 0 while anything moves (the picture changed, a tween,
    /// animator or emitter runs, a result is awaited, a finger is down), else what the frame asked for through
    /// `FrameTime::RequestFrameWithin`, and at most `kLongestWait`.
    double SecondsUntilNextFrame() const { return secondsUntilNextFrame_; }
    /// Frames shown in the window. One whose picture is what the window shows already is not shown again.
    int64_t Presents() const { return presents_; }
    /// Shows every frame, changed or not, each painted whole: for measuring what a frame costs.
    void SetPresentEveryFrame(bool on) { presentEveryFrame_ = on; }

    IPlatform& Platform() { return platform_; }
    Scene& GetScene() { return scene_; }
    Camera& GetCamera() { return scene_.GetCamera(); }
    FrameTime& Time() { return scene_.Time(); }
    Input& GetInput() { return input_; }
    SpriteLibrary& Sprites() { return sprites_; }
    TemplateLibrary& Templates() { return templates_; }
    AnimatorLibrary& Animators() { return animators_; }
    Tweens& GetTweens() { return tweens_; }
    AudioMixer& Audio() { return audio_; }

    void AddScene(std::string name, SceneMaker make);
    /// At the end of the frame, destroys the current scene's owner and every node, and makes the named scene.
    /// Loading the current one again is a restart. An unknown name throws.
    void LoadScene(std::string_view name);
    /// Now, so never from inside a frame. For shutting down what the scene's owner depends on.
    void UnloadScene();
    /// Ends when the scene is unloaded.
    LifetimeRef SceneLife() const { return sceneLife_; }

    // Both are given the scaled frame time.
    Subscription EachUpdate(LifetimeRef lifetime, std::function<void(float)> callback);
    Subscription EachEndOfFrame(LifetimeRef lifetime, std::function<void(float)> callback);
    Event<bool>& OnFocusChanged() { return onFocusChanged_; }
    /// Escape, unless it only left a text input.
    Event<>& OnBackKey() { return onBackKey_; }
    /// The window's close button. With no handler the window closes; a handler must close it itself.
    Event<>& OnQuitRequested() { return onQuitRequested_; }
    /// For drawing over the finished scene, in screen pixels.
    Event<Drawing&>& OnOverlay() { return onOverlay_; }

    /// The scene as it is now, even when the window shows nothing.
    const Drawing& BuildDrawing();
    Bitmap Screenshot() { return platform_.Painter().Capture(BuildDrawing()); }
    /// At the end of this frame, frees the textures of the atlas pages that its drawing does not use, held or not; they
    /// load again when next drawn. For when one screen has replaced another, and what the last one showed is gone.
    void ReleaseUnseenPages() { releaseUnseenPages_ = true; }
    /// Draws letters as that language writes them: with its script's face, from its baked page.
    void UseLanguage(std::string_view languageCode);
    /// How many layout trees were laid out again in the last frame.
    int LayoutsInLastFrame() const { return layoutsInLastFrame_; }

private:
    void FitScreen();
    void HandleInput();
    void Present();
    void SwitchScene();
    std::function<void(float)> Guard(std::function<void(float)> callback);

    IPlatform& platform_;
    SpriteLibrary sprites_;
    Font font_;
    AudioMixer audio_;
    AnimatorLibrary animators_;
    Scene scene_;
    Tweens tweens_;
    TemplateLibrary templates_;
    DrawList drawList_{scene_};
    LayoutPass layout_{scene_};
    Input input_;
    Drawing drawing_;
    Drawing presented_;  // what the window shows
    int64_t presents_ = 0;
    double secondsUntilNextFrame_ = 0;
    bool presentEveryFrame_ = false;
    int layoutsInLastFrame_ = 0;
    bool releaseUnseenPages_ = false;

    Event<float> onUpdate_, onEndOfFrame_;
    Event<bool> onFocusChanged_;
    Event<> onBackKey_, onQuitRequested_;
    Event<Drawing&> onOverlay_;

    std::map<std::string, SceneMaker, std::less<>> makers_;
    std::optional<std::string> sceneToLoad_;
    std::string sceneName_;
    std::unique_ptr<ISceneOwner> sceneOwner_;
    Lifetime sceneLife_;
};

}  // namespace Engine
