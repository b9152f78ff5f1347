#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/geometry.h"
#include "engine/platform/images.h"
#include "engine/primitives.h"

namespace Engine {

// clang-format off
enum class Key {
    Unknown, Escape, Enter, Tab, Space, Backspace, Delete, Left, Right, Up, Down, Home, End, Backquote,
    Shift, Control, Alt, KeypadPlus, KeypadMinus, KeypadEnter,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
// clang-format on

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, FocusGained, FocusLost, Quit };

    Type type = Type::PointerMove;
    Vec2 position{0};  // pointer and wheel: viewport pixels, y upwards
    Vec2 wheel{0};     // notches; y is positive away from the user
    int button = 0;    // 0 is the finger or left button, 1 the right button, 2 the middle one
    Key key = Key::Unknown;
    bool repeat = false;   // a KeyDown from holding the key
    bool control = false;  // Control was held with the key
    std::string text{};    // UTF-8
};

class IWindow {
public:
    virtual ~IWindow() = default;

    /// What happened since the last frame, oldest first. The same all through a frame.
    virtual std::span<const InputEvent> Events() const = 0;
    virtual bool IsHeld(Key key) const = 0;
    virtual bool HasFocus() const = 0;
    /// Text events arrive only while this is on.
    virtual void SetTextEntry(bool on) = 0;

    /// The viewport in pixels. A window opened as a portrait one stays portrait in full screen; a window that is
    /// resized is filled, as one opened at that size would be.
    virtual PixelSize Size() const = 0;
    virtual Rect SafeArea() const = 0;
    virtual void Resize(PixelSize size) = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void SetFullScreen(bool on) = 0;
    /// False while nobody could see a frame (minimised or headless): do not build one.
    virtual bool IsVisible() const = 0;
    /// The window lost its picture since the last frame (uncovered, restored, resized), and needs painting again even
    /// where nothing in it has changed.
    virtual bool WasExposed() const = 0;
    virtual int TargetFrameRate() const = 0;
    /// 0 or less leaves the pace to the display.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;

    /// Ends the main loop after this frame. The close button only sends a Quit event, so that the game can save first.
    virtual void Close() = 0;
    virtual bool IsClosed() const = 0;

    /// RGBA.
    virtual void SetIcon(const Bitmap& icon) = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(std::string_view text) = 0;
    /// Opens an http(s) address in the browser, and tells `done`, at once or in a later frame, whether a browser
    /// took it. False for any other address, or when the opener fails, as it does where no browser can start.
    virtual void OpenUrl(LifetimeRef lifetime, std::string_view url, std::function<void(bool opened)> done) = 0;
};

}  // namespace Engine
