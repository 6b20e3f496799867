#pragma once

#include <memory>
#include <stdexcept>

struct SDL_Window;

namespace engine {

class GraphicsDevice;

// There is no display, or it cannot draw. The message is meant for the player.
class GraphicsError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A desktop window, shown or not, with an OpenGL ES 3 context. A process has one, from its first
// use to its end: textures do not move from one context to another.
class GraphicsContext {
public:
    enum class Kind { Window, Offscreen };

    // Throws GraphicsError.
    GraphicsContext(Kind kind, const char* title, int width, int height);
    ~GraphicsContext();
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;

    // Finds the display for a window, or throws GraphicsError, so that a program knows it before it
    // starts its work. The window's context is made later, with the same display.
    static void FindDisplay();
    // The one that exists, or else a new offscreen one.
    static GraphicsContext& Require();
    // What is destroyed after the context has nothing left to free in it.
    static bool Exists() { return _current != nullptr; }

    // Puts what has been drawn on the screen.
    void ShowFrame() const;

    SDL_Window* NativeWindow() const { return _window; }
    GraphicsDevice& Device() const { return *_device; }

private:
    static void StartVideo(Kind kind);
    void Close();
    [[noreturn]] void Fail(const char* problem);

    Kind _kind;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<GraphicsDevice> _device;

    static inline GraphicsContext* _current = nullptr;
};

} // namespace engine
