/*
 * Runs an application in an SDL window. The loop in Run takes one queued event per turn; once the
 * queue is empty it steps and draws a frame, or naps and steps while paused. Step turns the clock
 * into elapsed time with _lastStep and _nextFrame, which WaitForNextFrame moves on. FitScreen
 * keeps _pixelsPerPoint, with which input and text entry go between SDL's points and the screen's
 * pixels.
 */
#include "engine/app/Window.h"

#include "engine/app/Application.h"
#include "engine/app/WindowInput.h"
#include "engine/assets/Assets.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/values/Math.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <thread>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view IconAddress = "icon.png";
constexpr int SmallestWidth = 180;
constexpr int SmallestHeight = 320;
// Waiting for an event instead would miss a signal, and with some video drivers is a busy wait.
constexpr std::chrono::milliseconds PausedNap{100};
// How late a frame may wake and still be on time.
constexpr std::chrono::milliseconds WakingSlack{4};

// Little is allowed in a signal handler, so it just sets this flag, and Run looks at it on each
// turn.
std::atomic<bool> isStopSignalled = false;

void CatchStopSignals() {
    for (const int stopSignal : {SIGINT, SIGTERM}) {
        std::signal(stopSignal, [](int) { isStopSignalled = true; });
    }
}

std::string ReadClipboard() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void WriteClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
    }
}

} // namespace

Window::Window(Application& application, const std::string& title)
    : _application(application), _lastStep(Clock::now()),
      _context(GraphicsContext::Kind::Window, title.c_str(), application.Options().width,
               application.Options().height) {
    CatchStopSignals();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Fingers are fed to Input on their own, so a mouse event made from a touch would count it
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetWindowMinimumSize(_context.NativeWindow(), SmallestWidth, SmallestHeight);
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on, while FollowTextEntry takes an empty _textEntryArea to
    // mean that it is off.
    SDL_StopTextInput();
    Clipboard::Connect(ReadClipboard, WriteClipboard);
    ShowIcon();
    FitScreen();
}

Window::~Window() {
    // Runs before _context is destroyed, so the clipboard is let go while the window still exists.
    Clipboard::Connect({}, {});
}

void Window::Run() {
    _nextFrame = Clock::now();
    while (!isStopSignalled && !Application::IsQuitRequested()) {
        if (SDL_Event event; SDL_PollEvent(&event) != 0) {
            Handle(event);
        } else if (Application::IsPaused()) {
            WaitWhilePaused();
        } else {
            RunFrame();
            WaitForNextFrame();
        }
    }
    _application.Quit();
}

void Window::ShowIcon() {
    try {
        Bitmap icon = Bitmap::Decode(Assets::Read(IconAddress).bytes);
        constexpr int PixelBytes = sizeof(Pixel);
        // The surface borrows the pixels, so icon must outlive it. With a 4-byte Pixel the depth
        // is 32 bits, and a row of 64 pixels takes 256 bytes.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            icon.pixels.data(), icon.width, icon.height, PixelBytes * 8, icon.width * PixelBytes,
            SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(_context.NativeWindow(), surface);
        SDL_FreeSurface(surface);
    } catch (const AssetError& error) {
        Log::Warning("The window has no icon from '{}': {}", IconAddress, error.what());
    }
}

void Window::FitScreen() {
    int width = 0;
    int height = 0;
    int widthInPoints = 0;
    SDL_GL_GetDrawableSize(_context.NativeWindow(), &width, &height);
    SDL_GetWindowSize(_context.NativeWindow(), &widthInPoints, nullptr);
    // A drawable 1600 pixels wide in a window of 800 points gives 2. The floor of 1 avoids a
    // division by zero.
    _pixelsPerPoint = static_cast<float>(width) / static_cast<float>(std::max(widthInPoints, 1));
    Screen::SetWindowSize(width, height);
}

void Window::RunFrame() {
    Step();
    FollowTextEntry();
    Renderer::DrawToWindow();
    _context.ShowFrame();
}

// At 50 frames a second the period is 20 ms. After a frame due at 100, ending at 110 means a wait
// until 120, and ending at 130 makes the next one due at 130.
void Window::WaitForNextFrame() {
    const Clock::duration period =
        Clock::duration(std::chrono::seconds(1)) / Time::TargetFrameRate();
    // A late frame is not made up for with a rush of early ones.
    _nextFrame = std::max(_nextFrame + period, Clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

void Window::WaitWhilePaused() {
    std::this_thread::sleep_for(PausedNap);
    Step();
}

void Window::Step() {
    const Clock::time_point now = Clock::now();
    // A frame that wakes a little after its time counts from that time, so that frames on time
    // are all one period long and a wait of three sixtieths takes three of them.
    const bool isOnTime = now >= _nextFrame && now - _nextFrame < WakingSlack;
    // A frame due at 100 ms that wakes at 103 is stamped 100; one that wakes at 105 is stamped
    // 105. The outer maximum keeps the stamp from falling before the last step, so elapsed time is
    // never negative.
    const Clock::time_point stamp = std::max(isOnTime ? _nextFrame : now, _lastStep);
    _application.Step(
        std::chrono::duration<double>(stamp - std::exchange(_lastStep, stamp)).count());
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Application::RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindowChange(event.window);
    } else {
        FeedInput(event, _pixelsPerPoint);
    }
}

void Window::HandleWindowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        FitScreen();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        SetPaused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A key or button let go while another window has the focus may go unreported here, and
        // would stay held.
        Input::ReleaseAll();
        _application.SetFocus(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        _application.SetFocus(true);
        break;
    default:
        break;
    }
}

void Window::SetPaused(bool isPaused) {
    // The last of the pause passes as pause, and does not lengthen the frame after it.
    if (Application::IsPaused()) {
        Step();
    }
    // No step is made as a pause begins, so the time since the last frame goes to the first step
    // of the pause.
    _application.SetPaused(isPaused);
}

void Window::FollowTextEntry() {
    const std::optional<Rect>& area = Input::TextEntryArea();
    if (area == _textEntryArea) {
        return;
    }
    if (area) {
        // The top left is at max.y because y grows upwards on the screen and downwards in the
        // window. SDL wants points: at 2 pixels per point, pixel 200 is point 100.
        const Vec2 topLeft = Screen::ToWindow({area->min.x, area->max.y}) / _pixelsPerPoint;
        const Vec2 size = area->Size() / _pixelsPerPoint;
        const SDL_Rect place{RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(size.x),
                             RoundToInt(size.y)};
        SDL_SetTextInputRect(&place);
    }
    if (!area) {
        SDL_StopTextInput();
    } else if (!_textEntryArea) {
        SDL_StartTextInput();
    }
    _textEntryArea = area;
}

} // namespace engine
