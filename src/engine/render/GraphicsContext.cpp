#include "engine/render/GraphicsContext.h"

#include "engine/render/GraphicsDevice.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <string_view>

namespace engine {

namespace {

constexpr const char* OffscreenDriver = "offscreen";
constexpr const char* NoDisplay = "There is no display to open a window on";
constexpr const char* NoGraphics = "OpenGL ES 3.0 is not available; is a Mesa or vendor driver "
                                   "installed?";

// Without a display SDL quietly takes a driver that shows nothing.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool isBlind = driver == OffscreenDriver || driver == "dummy" || driver == "evdev";
    return isBlind && (asked == nullptr || driver != asked);
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// The leak check's own record of thread-local blocks loses its way in those of the graphics driver,
// which is loaded late, and crashes at exit ("Tracer caught signal 11"). Left alone, it scans only
// the blocks that every thread has from its start, and still finds every leak of ours.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

GraphicsContext::GraphicsContext(Kind kind, const char* title, int width, int height)
    : _kind(kind) {
    StartVideo(kind);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const Uint32 flags =
        kind == Kind::Window ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | flags);
    _context = _window != nullptr ? SDL_GL_CreateContext(_window) : nullptr;
    if (_context == nullptr) {
        Fail(NoGraphics);
    }
    _device = std::make_unique<GraphicsDevice>();
    _current = this;
}

GraphicsContext::~GraphicsContext() {
    _current = nullptr;
    // An offscreen context ends with the process. Closing it would unload the driver, whose
    // one-time allocations a leak check then takes for ours.
    if (_kind == Kind::Window) {
        Close();
    } else {
        glFinish();
    }
}

GraphicsContext& GraphicsContext::Require() {
    if (_current == nullptr) {
        static GraphicsContext offscreen(Kind::Offscreen, "", 1, 1);
        return offscreen;
    }
    return *_current;
}

void GraphicsContext::ShowFrame() const {
    SDL_GL_SwapWindow(_window);
    // With no display to wait for, frames would pile up in the driver.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == OffscreenDriver) {
        glFinish();
    }
}

void GraphicsContext::FindDisplay() {
    StartVideo(Kind::Window);
}

// Once, for the first context or for the display found before it.
void GraphicsContext::StartVideo(Kind kind) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        return;
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Through GLX a missing driver ends the process; through EGL it is an error to report.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OffscreenDriver, SDL_HINT_OVERRIDE);
    }
    const char* problem = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        problem = kind == Kind::Window ? NoDisplay : NoGraphics;
    } else if (FellBackToNoDisplay()) {
        SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY leads to one");
        problem = NoDisplay;
    }
    if (problem != nullptr) {
        const std::string message = fmt::format("{} ({}).", problem, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsError(message);
    }
}

void GraphicsContext::Close() {
    if (_context != nullptr) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GraphicsContext::Fail(const char* problem) {
    const std::string message = fmt::format("{} ({}).", problem, SDL_GetError());
    Close();
    throw GraphicsError(message);
}

} // namespace engine
