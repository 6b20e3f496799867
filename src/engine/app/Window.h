#pragma once

#include "engine/render/GraphicsContext.h"
#include "engine/values/Rect.h"

#include <chrono>
#include <optional>
#include <string>

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {

class Application;

// The desktop window, and the loop that runs an application in it in real time. Minimising the
// window pauses the application. The application may be launched before or after the window opens;
// its first frame counts the time from the start of the opening, which the driver can make long.
class Window {
public:
    // Throws GraphicsError, with a message for the player, when there is no display or no GLES.
    Window(Application& application, const std::string& title);
    ~Window();

    // Returns when the application has quit: by its own wish, because the window was closed, or on
    // SIGINT or SIGTERM.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void ShowIcon();
    void FitScreen();
    void RunFrame();
    void WaitForNextFrame();
    void WaitWhilePaused();
    void Step();
    void Handle(const SDL_Event& event);
    void HandleWindowChange(const SDL_WindowEvent& event);
    void SetPaused(bool isPaused);
    void FollowTextEntry();

    Application& _application;
    // Set before the context is made.
    Clock::time_point _lastStep;
    GraphicsContext _context;
    // Above 1 on a display that counts its points more coarsely than its pixels.
    float _pixelsPerPoint = 1;
    std::optional<Rect> _textEntryArea;
    Clock::time_point _nextFrame;
};

} // namespace engine
