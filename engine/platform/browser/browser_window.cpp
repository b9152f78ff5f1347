/*
 * Turns the page's mouse, wheel and key events into the engine's input events, and owns the WebGL
 * context and the size of the canvas. The handlers run between frames and gather events in
 * arriving_; PollEvents then makes them the frame's events, so the list stays the same while a
 * frame runs. Held keys are the exception, as they change the moment the event comes. Positions
 * are turned from CSS pixels counted from the top into canvas pixels counted from the bottom.
 */
#include "engine/platform/browser/browser_window.h"

#include <array>
#include <utility>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "shared/log.h"

namespace Engine {
namespace {

// The page keeps its own copy too, since the browser lets only a click write the system's clipboard.
EM_JS(void, CopyToPage, (const char* text), {
    const value = UTF8ToString(text);
    if (navigator.clipboard) navigator.clipboard.writeText(value).catch(function(){});
    if (Module.onCopy) Module.onCopy(value);
});

// With "noopener" the call returns no window, so the page cannot tell from it whether the browser
// really opened one.
EM_JS(void, OpenInPage, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

// The pointer is the `this` that the constructor gave with each callback.
CanvasWindow& Of(void* window) {
    return *static_cast<CanvasWindow*>(window);
}

// The DOM numbers the buttons left 0, middle 1, right 2; here right is 1 and middle is 2, so those
// two change places.
int ButtonOf(unsigned short domButton) {
    return domButton == 2 ? 1 : domButton == 1 ? 2 : 0;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* window) {
    InputEvent input;
    // The constructor registers this handler for three types only, so what is neither down nor up
    // is a move.
    input.type = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? InputEvent::Type::PointerDown
                 : type == EMSCRIPTEN_EVENT_MOUSEUP ? InputEvent::Type::PointerUp
                                                    : InputEvent::Type::PointerMove;
    input.position = Of(window).ToViewport(event->targetX, event->targetY);
    input.button = ButtonOf(event->button);
    Of(window).Add(std::move(input));
    // Returning true has emscripten cancel the browser's own action for the event.
    return EM_TRUE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void* window) {
    InputEvent input;
    input.type = InputEvent::Type::Wheel;
    input.position = Of(window).ToViewport(event->mouse.targetX, event->mouse.targetY);
    // A notch is about 100 pixels in the browsers that scroll by pixels.
    const double scale = event->deltaMode == DOM_DELTA_PIXEL ? 100 : event->deltaMode == DOM_DELTA_LINE ? 3 : 1;
    // The DOM counts down and right as positive, so the signs are turned: a deltaY of 100 pixels,
    // or of 3 lines, gives a wheel of -1 upwards.
    input.wheel = Vec2(static_cast<float>(-event->deltaX / scale), static_cast<float>(-event->deltaY / scale));
    Of(window).Add(std::move(input));
    return EM_TRUE;
}

// One press can add two events, first KeyDown and then Text, and the key counts as held before
// either is read. A key without a name here still sends its events, with Key::Unknown.
EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* window) {
    const Key key = KeyOfCode(event->code);
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    Of(window).Hold(key, down);
    InputEvent input;
    input.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    input.key = key;
    input.repeat = event->repeat;
    input.control = event->ctrlKey;
    Of(window).Add(input);
    // One printable character, typed without Control, is text.
    const std::string_view typed = event->key;
    // The browser gives either the character typed, in UTF-8, or a name such as "Enter". One byte
    // from the space on is a character, and so is a text whose first byte has the high bit, such
    // as the two bytes of "é"; "Enter" is longer than one byte and starts with plain ASCII, so it
    // is not text.
    const bool printable = !typed.empty() && (typed.size() == 1 ? typed[0] >= ' ' : (typed[0] & 0x80) != 0);
    if (down && printable && !event->ctrlKey && !event->metaKey && Of(window).TakesText()) {
        InputEvent text;
        text.type = InputEvent::Type::Text;
        text.text = std::string(typed);
        Of(window).Add(std::move(text));
    }
    // The page must not scroll or go back on the editor's keys, but Control with a key stays the browser's.
    return key != Key::Unknown && !event->ctrlKey && !event->metaKey;
}

}  // namespace

// A `code` names the place of a key on the keyboard, not the letter that the player's layout puts
// there. Names without a pattern are looked up first, then the numbered and lettered runs;
// whatever is left gives Key::Unknown.
Key KeyOfCode(std::string_view code) {
    static constexpr std::array<std::pair<std::string_view, Key>, 24> kNamed{{
        {"Escape", Key::Escape},
        {"Enter", Key::Enter},
        {"NumpadEnter", Key::KeypadEnter},
        {"Tab", Key::Tab},
        {"Space", Key::Space},
        {"Backspace", Key::Backspace},
        {"Delete", Key::Delete},
        {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right},
        {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down},
        {"Home", Key::Home},
        {"End", Key::End},
        {"Backquote", Key::Backquote},
        {"ShiftLeft", Key::Shift},
        {"ShiftRight", Key::Shift},
        {"ControlLeft", Key::Control},
        {"ControlRight", Key::Control},
        {"AltLeft", Key::Alt},
        {"AltRight", Key::Alt},
        {"NumpadAdd", Key::KeypadPlus},
        {"NumpadSubtract", Key::KeypadMinus},
        {"MetaLeft", Key::Unknown},
        {"MetaRight", Key::Unknown},
    }};
    for (const auto& [name, key] : kNamed) {
        if (code == name) return key;
    }
    // Matches the prefix with exactly one character after it, and counts that character on from
    // the base: "KeyC" is Key::A plus 2. This holds only while the Key values of each run follow
    // one another without gaps.
    const auto after = [&](std::string_view prefix, char first, char last, Key base) -> std::optional<Key> {
        if (code.size() != prefix.size() + 1 || !code.starts_with(prefix)) return std::nullopt;
        const char c = code.back();
        if (c < first || c > last) return std::nullopt;
        return static_cast<Key>(static_cast<int>(base) + (c - first));
    };
    if (const auto key = after("Key", 'A', 'Z', Key::A)) return *key;
    if (const auto key = after("Digit", '0', '9', Key::Digit0)) return *key;
    if (const auto key = after("Numpad", '0', '9', Key::Keypad0)) return *key;
    // Takes F1 to F9, "F5" being Key::F1 plus 4. "F10" is one character too long for it, so the
    // last three are compared by name.
    if (const auto key = after("F", '1', '9', Key::F1)) return *key;
    if (code == "F10") return Key::F10;
    if (code == "F11") return Key::F11;
    if (code == "F12") return Key::F12;
    return Key::Unknown;
}

CanvasWindow::CanvasWindow(std::string canvas) : canvas_(std::move(canvas)) {
    EmscriptenWebGLContextAttributes attributes;
    // Fills in the defaults, so only the attributes set below differ from them.
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_TRUE;
    // A picture of the page shows the last frame, as the player saw it.
    attributes.preserveDrawingBuffer = EM_TRUE;
    // Version 2 mipmaps textures of any size; the painter asks no more of it than OpenGL ES 2 gives.
    attributes.majorVersion = 2;
    context_ = emscripten_webgl_create_context(canvas_.c_str(), &attributes);
    // A handle is above zero and errors are not. The throw comes before any callback is given
    // `this`, which matters because the destructor does not run for an object whose constructor
    // threw.
    if (context_ <= 0) throw std::runtime_error("This browser cannot draw with WebGL 2");
    const char* target = canvas_.c_str();
    emscripten_set_mousedown_callback(target, this, EM_TRUE, OnMouse);
    // Releases and keys are heard on the whole window: a drag that ends outside the canvas still
    // gets its PointerUp, and keys arrive without the canvas having the focus.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(target, this, EM_TRUE, OnMouse);
    emscripten_set_wheel_callback(target, this, EM_TRUE, OnWheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    // Gives the canvas its true size at once, so that a painter built after this window does not
    // start from a size of 1.
    PollEvents();
}

CanvasWindow::~CanvasWindow() {
    // The callbacks hold `this`, so they must go before the object does. The call removes every
    // listener set through emscripten's HTML5 functions, not only those of this window.
    emscripten_html5_remove_all_event_listeners();
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void CanvasWindow::PollEvents() {
    // Drops the last frame's events and leaves arriving_ empty for the next ones. A span taken
    // from Events before this call must not be used after it.
    events_ = std::exchange(arriving_, {});
    exposed_ = false;
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    // A canvas 800 CSS pixels wide at a ratio of 1.5 gets 1200 real ones. A hidden canvas measures
    // 0 and is held at 1, so that no size is ever zero.
    const PixelSize size(std::max(1, static_cast<int>(cssWidth * ratio)),
                         std::max(1, static_cast<int>(cssHeight * ratio)));
    // Setting a canvas's size clears its picture, even when the size is the same, so it is done
    // only on a change; exposed_ then tells for this one frame that the picture is gone.
    if (size != size_) {
        size_ = size;
        emscripten_set_canvas_element_size(canvas_.c_str(), size.x, size.y);
        exposed_ = true;
    }
}

void CanvasWindow::Add(InputEvent event) {
    arriving_.push_back(std::move(event));
}

// Scales by the canvas's real size over its CSS size, then turns y over. On a canvas of 800 by 600
// CSS pixels with 1600 by 1200 real ones, (100, 50) becomes (200, 1100). A side measured as 0 is
// scaled by 1, which avoids a division by zero.
Vec2 CanvasWindow::ToViewport(double cssX, double cssY) const {
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
    const double scaleX = cssWidth > 0 ? size_.x / cssWidth : 1;
    const double scaleY = cssHeight > 0 ? size_.y / cssHeight : 1;
    return {static_cast<float>(cssX * scaleX), static_cast<float>(size_.y - cssY * scaleY)};
}

void CanvasWindow::Hold(Key key, bool held) {
    if (held) {
        held_.insert(key);
    } else {
        held_.erase(key);
    }
}

void CanvasWindow::SetClipboard(std::string_view text) {
    // Clipboard reads this copy and never the system's, so text copied in another program does not
    // turn up there. The copy also gives CopyToPage the closing zero that a string_view may lack.
    clipboard_ = text;
    CopyToPage(clipboard_.c_str());
}

void CanvasWindow::OpenUrl(LifetimeRef lifetime, std::string_view url, std::function<void(bool opened)> done) {
    // Other schemes are refused. The flag tells only that the address passed this test, and `done`
    // gets it before OpenUrl returns, unless its lifetime has ended or it is empty.
    const bool opened = url.starts_with("http://") || url.starts_with("https://");
    if (opened) OpenInPage(std::string(url).c_str());
    if (lifetime.Alive() && done) Log::Catch("After opening an address", [&] { done(opened); });
}

void CanvasWindow::MakeCurrent() {
    emscripten_webgl_make_context_current(context_);
}

}  // namespace Engine
