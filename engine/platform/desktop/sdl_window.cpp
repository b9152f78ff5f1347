#include "engine/platform/desktop/sdl_window.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/i_http.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// What the graphics driver keeps in its globals would look like a leak of ours once it was unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
// D-Bus loses a block when SDL finds no session bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}  // NOLINT
#endif
#endif

namespace Engine {
namespace {

Key ToKey(SDL_Keycode code) {
    // clang-format off
    static constexpr struct { SDL_Keycode first; Key key; int count = 1; } kRuns[] = {
        {SDLK_a, Key::A, 26}, {SDLK_0, Key::Digit0, 10}, {SDLK_F1, Key::F1, 12},
        {SDLK_KP_0, Key::Keypad0}, {SDLK_KP_1, Key::Keypad1, 9},
        {SDLK_KP_PLUS, Key::KeypadPlus}, {SDLK_KP_MINUS, Key::KeypadMinus},
        {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::KeypadEnter},
        {SDLK_TAB, Key::Tab}, {SDLK_SPACE, Key::Space}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home}, {SDLK_END, Key::End}, {SDLK_BACKQUOTE, Key::Backquote},
        {SDLK_LSHIFT, Key::Shift}, {SDLK_RSHIFT, Key::Shift}, {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control},
        {SDLK_LALT, Key::Alt}, {SDLK_RALT, Key::Alt},
    };
    // clang-format on
    for (const auto& run : kRuns) {
        const int index = code - run.first;
        if (index >= 0 && index < run.count) return static_cast<Key>(static_cast<int>(run.key) + index);
    }
    return Key::Unknown;
}

bool Offers(std::string_view extensions, std::string_view name) {
    for (size_t at = extensions.find(name); at != std::string_view::npos; at = extensions.find(name, at + 1)) {
        const size_t end = at + name.size();
        if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' ')) {
            return true;
        }
    }
    return false;
}

constexpr const char* kSoftwareDrawingThreads = "2";

constexpr const char* kSwapsWithDamage[][2] = {
    {"EGL_KHR_swap_buffers_with_damage", "eglSwapBuffersWithDamageKHR"},
    {"EGL_EXT_swap_buffers_with_damage", "eglSwapBuffersWithDamageEXT"},
};

// What EGL on this display can do, asked before SDL is told to use it, since it keeps to EGL once it has tried it.
struct EglOffer {
    bool starts = false;
    bool swapsWithDamage = false;
    bool paintsInMemory = false;  // Mesa's software driver, with no graphics card
};

EglOffer AskEgl() {
    const EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || eglInitialize(display, nullptr, nullptr) != EGL_TRUE) return {};
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    EglOffer offer{.starts = true};
    for (const auto& [extension, function] : kSwapsWithDamage) {
        offer.swapsWithDamage = offer.swapsWithDamage || (extensions && Offers(extensions, extension));
    }
    using DriverName = const char* (*)(EGLDisplay display);
    const auto driverName = extensions && Offers(extensions, "EGL_MESA_query_driver")
                                ? reinterpret_cast<DriverName>(eglGetProcAddress("eglGetDisplayDriverName"))
                                : nullptr;
    const char* driver = driverName ? driverName(display) : nullptr;
    offer.paintsInMemory = driver && std::string_view(driver) == "swrast";
    eglTerminate(display);
    return offer;
}

// Mesa paints in memory where it is told to or finds no graphics card to render on: then GLX's copy of what changed is
// the way (SdlWindow::CopySubBuffers), and asking EGL, which starts a whole driver of its own, only costs the start-up.
bool NoGraphicsCard() {
    const char* software = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
    if (software && *software && std::string_view(software) != "0") return true;
    std::error_code error;
    for (const auto& node : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (node.path().filename().string().starts_with("renderD")) return false;
    }
    return true;
}

PixelSize SizeForScreen() {
    SDL_Rect screen{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &screen);
    // Whole multiples of 9 by 16, with room left for a title bar.
    const int unit = std::max(std::min(screen.h * 9 / 10 / 16, screen.w / 9), 20);
    return {unit * 9, unit * 16};
}

}  // namespace

SdlWindow::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
    const bool chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!chosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Quit();
        throw std::runtime_error("No display: a graphical desktop is needed to open the window");
    }
}

SdlWindow::Video::~Video() {
    SDL_Quit();
}

SdlWindow::SdlWindow(const std::string& title, std::optional<PixelSize> size)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // Mesa's software driver, which reads this as it starts, wakes a drawing thread for each core on every frame,
    // however little of the frame changed. Two paint a phone's window at the same frame rate for about two thirds of
    // the CPU. A number that the player set stays; no other driver reads it.
    setenv("LP_NUM_THREADS", kSoftwareDrawingThreads, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(part, 8);
    // A frame repainted in part is best shown by telling the window system which pixels changed: through EGL's swap
    // with damage, else, with the driver that paints in memory, through GLX's copy of the changed part. Else EGL,
    // which can promise that the picture outlasts a swap (GLX cannot say).
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool mayChoose = driver == "x11" && SDL_getenv("SDL_VIDEO_X11_FORCE_EGL") == nullptr;
    const bool asked = mayChoose && !NoGraphicsCard();
    const EglOffer egl = asked ? AskEgl() : EglOffer{};
    if (egl.starts && (egl.swapsWithDamage || !egl.paintsInMemory)) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");

    const PixelSize points = size ? *size : SizeForScreen();
    askedAspect_ = static_cast<float>(points.x) / static_cast<float>(points.y);
    Open(title, points);
    if (eglGetCurrentContext() == EGL_NO_CONTEXT && !CopySubBuffers() && mayChoose &&
        (asked ? egl.starts : AskEgl().starts)) {
        context_.reset();
        window_.reset();  // which lets SDL load the other library
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        Open(title, points);
    }
    if (eglGetCurrentContext() != EGL_NO_CONTEXT) KeepPictureAcrossSwaps();
    SDL_SetWindowMinimumSize(window_.get(), 180, 180);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    Measure();
    ShowBackground();
}

// The game's first frame waits for its store, its sound and its content; until then the window shows what that frame
// shows first, the empty screen, rather than nothing.
void SdlWindow::ShowBackground() {
    glClearColor(kScreenBackground.r, kScreenBackground.g, kScreenBackground.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SwapBuffers();
}

// The picture that was shown stays in the back buffer, for the next frame to paint over only what changed.
void SdlWindow::KeepPictureAcrossSwaps() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return;
    EGLint behaviour = 0;
    keepsPicture_ = eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
                    eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
                    behaviour == EGL_BUFFER_PRESERVED;
    // Told what changed, the window system need take only those pixels; else every pixel of the window goes to it.
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    for (const auto& [extension, function] : kSwapsWithDamage) {
        if (keepsPicture_ && !swapWithDamage_ && extensions && Offers(extensions, extension)) {
            swapWithDamage_ = reinterpret_cast<decltype(swapWithDamage_)>(eglGetProcAddress(function));
        }
    }
}

void SdlWindow::Open(const std::string& title, PixelSize points) {
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throw std::runtime_error(fmt::format("Cannot open an OpenGL ES 2 window: {}", SDL_GetError()));
}

// Where GLX can copy a part of the back buffer into the window, a frame repainted in part sends the window only what
// it changed. The back buffer keeps the picture only where the driver paints in memory: its swap is a copy of the
// whole, which the next frame paints over. A graphics card's swap exchanges the buffers, so there it is the plain swap.
bool SdlWindow::CopySubBuffers() {
    using QueryExtensions = const char* (*)(void* display, int screen);
    using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
    using Current = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    constexpr int kGlxScreen = 0x800C;
    const auto function = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto query = reinterpret_cast<QueryExtensions>(function("glXQueryExtensionsString"));
    const auto queryContext = reinterpret_cast<QueryContext>(function("glXQueryContext"));
    const auto currentDisplay = reinterpret_cast<Current>(function("glXGetCurrentDisplay"));
    const auto currentContext = reinterpret_cast<Current>(function("glXGetCurrentContext"));
    const auto currentDrawable = reinterpret_cast<CurrentDrawable>(function("glXGetCurrentDrawable"));
    if (!query || !queryContext || !currentDisplay || !currentContext || !currentDrawable) return false;
    void* const display = currentDisplay();
    int screen = 0;
    if (!display || queryContext(display, currentContext(), kGlxScreen, &screen) != 0) return false;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view painter = renderer ? renderer : "";
    if (!painter.starts_with("llvmpipe") && !painter.starts_with("softpipe")) return false;
    const char* extensions = query(display, screen);
    if (!extensions || !Offers(extensions, "GLX_MESA_copy_sub_buffer")) return false;
    copySubBuffer_ = reinterpret_cast<decltype(copySubBuffer_)>(function("glXCopySubBufferMESA"));
    if (!copySubBuffer_) return false;
    glxDisplay_ = display;
    glxDrawable_ = currentDrawable();
    keepsPicture_ = true;
    return true;
}

void SdlWindow::Measure() {
    SDL_GetWindowSize(window_.get(), &points_.x, &points_.y);
    SDL_GL_GetDrawableSize(window_.get(), &drawable_.x, &drawable_.y);
    Vec2 size = drawable_;
    // A phone keeps its shape: what was laid out for one would be cut off at the sides of a narrower.
    if (askedAspect_ <= 1) size = glm::min(size, Vec2(size.y * askedAspect_, size.x / askedAspect_));
    // Bars are equally wide on both sides.
    viewport_ = glm::max(drawable_ - (drawable_ - PixelSize(glm::round(size))) / 2 * 2, PixelSize(1));
}

Vec2 SdlWindow::ToViewport(int x, int y) const {
    const Vec2 centre = Vec2(x, points_.y - 1 - y) + 0.5f;
    return centre * Vec2(drawable_) / Vec2(points_) - Vec2(ViewportOrigin());
}

void SdlWindow::PollEvents() {
    events_.clear();
    exposed_ = false;
    SDL_PumpEvents();
    Measure();
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
}

void SdlWindow::Translate(const SDL_Event& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            static constexpr int kButtons[] = {0, 0, 2, 1};
            if (event.button.button > SDL_BUTTON_RIGHT) break;
            pointer_ = ToViewport(event.button.x, event.button.y);
            events_.push_back({.type = event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp,
                               .position = pointer_,
                               .button = kButtons[event.button.button]});
            break;
        }
        case SDL_MOUSEMOTION:
            pointer_ = ToViewport(event.motion.x, event.motion.y);
            events_.push_back({.type = Type::PointerMove, .position = pointer_});
            break;
        case SDL_MOUSEWHEEL:
            events_.push_back(
                {.type = Type::Wheel, .position = pointer_, .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key key = ToKey(event.key.keysym.sym);
            const bool down = event.key.state == SDL_PRESSED;
            held_[static_cast<size_t>(key)] = down;
            events_.push_back({.type = down ? Type::KeyDown : Type::KeyUp,
                               .key = key,
                               .repeat = event.key.repeat != 0,
                               .control = (event.key.keysym.mod & KMOD_CTRL) != 0});
            break;
        }
        case SDL_TEXTINPUT: events_.push_back({.type = Type::Text, .text = event.text.text}); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
            // The game lays itself out again for a window of another shape, as for one opened so. A full screen keeps
            // the phone's shape.
            if (event.window.event == SDL_WINDOWEVENT_RESIZED && !IsFullScreen() && event.window.data2 > 0) {
                askedAspect_ = static_cast<float>(event.window.data1) / static_cast<float>(event.window.data2);
                Measure();
            }
            // What the window showed may be gone, or lie elsewhere in it.
            for (const auto lost : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED,
                                    SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_MAXIMIZED}) {
                if (event.window.event == lost) exposed_ = true;
            }
            break;
        case SDL_QUIT: events_.push_back({.type = Type::Quit}); break;
        default: break;
    }
}

// A window starts out focused: without a window manager, nobody would ever say so.
void SdlWindow::SetFocus(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    events_.push_back({.type = focused ? InputEvent::Type::FocusGained : InputEvent::Type::FocusLost});
}

void SdlWindow::SetTextEntry(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlWindow::Resize(PixelSize size) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("A window's size must be positive");
    askedAspect_ = static_cast<float>(size.x) / static_cast<float>(size.y);
    const PixelSize points = size * points_ / drawable_;
    SDL_SetWindowSize(window_.get(), points.x, points.y);
}

bool SdlWindow::IsFullScreen() const {
    return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
}

void SdlWindow::SetFullScreen(bool on) {
    SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlWindow::IsVisible() const {
    return !(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void SdlWindow::SwapBuffers() {
    SDL_GL_SwapWindow(window_.get());
}

void SdlWindow::SwapDamage(std::span<const PixelBox> damage) {
    if (copySubBuffer_) {
        for (const PixelBox& box : damage) {
            copySubBuffer_(glxDisplay_, glxDrawable_, box.min.x, box.min.y, box.max.x - box.min.x,
                           box.max.y - box.min.y);
        }
        return;
    }
    if (!swapWithDamage_) return SwapBuffers();
    rectangles_.clear();
    for (const PixelBox& box : damage) {
        rectangles_.insert(rectangles_.end(), {box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y});
    }
    swapWithDamage_(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), rectangles_.data(),
                    static_cast<int>(damage.size()));
}

void* SdlWindow::Function(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

void SdlWindow::SetIcon(const Bitmap& icon) {
    std::vector<uint8_t> pixels = icon.pixels;  // SDL wants them writable
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32, icon.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface) SDL_SetWindowIcon(window_.get(), surface.get());
}

std::string SdlWindow::Clipboard() const {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SdlWindow::SetClipboard(std::string_view text) {
    SDL_SetClipboardText(std::string(text).c_str());
}

// The opener is found and started at once, but whether it finds a browser is known only when it ends.
void SdlWindow::OpenUrl(LifetimeRef lifetime, std::string_view url, std::function<void(bool opened)> done) {
    auto guarded = lifetime.Guard(std::move(done));
    if (!IsWebAddress(url)) return guarded(false);
    std::string program = "xdg-open";
    std::string address(url);
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return guarded(false);
    openings_.push_back({child, std::move(guarded)});
}

void SdlWindow::DeliverOpenings() {
    std::vector<std::function<void()>> ended;
    std::erase_if(openings_, [&ended](Opening& opening) {
        int status = 0;
        const pid_t found = waitpid(opening.child, &status, WNOHANG);
        if (found == 0) return false;
        const bool opened = found == opening.child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ended.emplace_back([done = std::move(opening.done), opened] { done(opened); });
        return true;
    });
    for (const auto& tell : ended) tell();  // a callback may open another address
}

// A browser that the opener started in the foreground may outlast the game.
SdlWindow::~SdlWindow() {
    for (const Opening& opening : openings_) {
        std::thread([child = opening.child] { waitpid(child, nullptr, 0); }).detach();
    }
}

}  // namespace Engine
