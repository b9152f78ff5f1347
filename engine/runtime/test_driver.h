#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/headless/headless_platform.h"
#include "engine/runtime/runtime.h"
#include "shared/log.h"

namespace Engine {

/// Plays the real engine on the headless platform, as a player would. Whatever cannot be done throws, with a message
/// that says what was in the way; so does a frame in which a callback failed or an error was logged.
///
/// A path names active nodes from the outside in, and may skip levels and "(Clone)": "QuitPopup/Close".
class TestDriver {
public:
    static constexpr int kDefaultFrameLimit = 1800;

    explicit TestDriver(const HeadlessOptions& options = {});
    ~TestDriver();

    HeadlessPlatform& Platform() { return platform_; }
    Runtime& GetRuntime() { return runtime_; }
    Scene& GetScene() { return runtime_.GetScene(); }

    // --- Time

    void Step(int frames = 1);
    void Run(float seconds);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                   int frameLimit = kDefaultFrameLimit);
    Node WaitFor(std::string_view path, int frameLimit = kDefaultFrameLimit);
    void WaitUntilGone(std::string_view path, int frameLimit = kDefaultFrameLimit);
    /// Moves the clock and the calendar on without running the frames in between.
    void SkipTime(double seconds) { platform_.Clock().Skip(seconds); }

    // --- Looking

    Node Find(std::string_view path);  // empty when there is none
    Node At(std::string_view path);
    bool IsShown(std::string_view path) { return static_cast<bool>(Find(path)); }
    /// Of the label on the node, or else of the first active one below it.
    std::string Text(std::string_view path);
    /// The middle of the node, in screen pixels.
    Vec2 ScreenPointOf(Node node);
    /// Whether a tap on its middle would reach it, and its control, if it has one, would answer.
    bool CanTap(Node node);
    /// Those of the nodes that `CanTap`, in their order: one look at the scene for them all.
    std::vector<Node> Tappable(std::vector<Node> nodes);
    /// The active nodes as an indented list, with their texts.
    std::string Describe();
    void SaveScreenshot(const std::filesystem::path& file);

    // --- Acting. Each runs the frames that it takes.

    /// Waits until the node is there and can be tapped, then taps it through the real hit test.
    void Tap(std::string_view path, int frameLimit = kDefaultFrameLimit);
    void Tap(Node node, int frameLimit = kDefaultFrameLimit);
    void TapAt(Vec2 screenPoint);
    void TapWorld(Vec2 worldPoint) { TapAt(runtime_.GetCamera().WorldToScreen(worldPoint)); }
    void Drag(std::string_view path, Vec2 byPixels, int frames = 10);
    void DragAt(Vec2 from, Vec2 to, int frames = 10);
    void Pointer(InputEvent::Type type, Vec2 screenPoint);
    void Wheel(std::string_view path, float notches);
    void Press(Key key, bool control = false);
    void Type(std::string text);
    void SetFocus(bool focused);

    /// From now on an error is only collected, for a test that expects one.
    void AllowErrors() { errorsAllowed_ = true; }
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    bool StepUntil(const std::function<bool()>& condition, int frameLimit);
    void TapWhenReady(const std::function<Node()>& find, std::string_view what, int frameLimit);
    /// `known`: what a touch at the node's middle reaches, where that has been asked already.
    std::string WhyNotTappable(Node node, std::optional<Node> known = std::nullopt);
    void Post(InputEvent event);

    HeadlessPlatform platform_;
    Runtime runtime_{platform_};
    std::vector<std::string> errors_;
    bool errorsAllowed_ = false;
    Log::Sinks previousSinks_;
    Lifetime lifetime_;
};

}  // namespace Engine
