#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct ApplicationOptions {
    std::filesystem::path dataFolder;

    // Empty for the "assets" folder beside the program's own.
    std::filesystem::path assetFolder;

    // Files in here replace packaged assets of the same address.
    std::filesystem::path overlayFolder;

    // The window, in pixels.
    int width = 540;
    int height = 960;

    // No window and no sound device, and clocks that move only as they are stepped.
    bool isSimulated = false;

    // Without one, every run differs.
    std::optional<std::uint64_t> seed;
};

// What the engine runs: a first scene and the three start-up phases around it.
struct Program {
    std::string firstScene;
    std::function<void()> atRegistration;
    std::function<void()> beforeFirstScene;
    std::function<void()> afterFirstScene;
};

// The engine, from start to stop. Whoever owns it (the window, a script, a test) decides when a
// frame passes and how long it was. There is at most one at a time.
class Application {
public:
    // Throws, with a message for the player, if the engine cannot start.
    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void Launch(const Program& program);

    // One frame of logic. While paused, only real time moves.
    void Step(double seconds);

    // Components are told only of a change.
    void SetPaused(bool isPaused);
    void SetFocus(bool hasFocus);

    // Tells the components, then destroys them. The destructor does this if nobody has.
    void Quit();

    // For game code.
    static Application& Current();
    static bool IsPaused() { return _isPaused; }
    static bool HasFocus() { return _hasFocus; }
    static bool IsQuitting() { return _isQuitting; }
    static void RequestQuit() { _isQuitRequested = true; }
    static bool IsQuitRequested() { return _isQuitRequested; }

    const ApplicationOptions& Options() const { return _options; }

private:
    ApplicationOptions _options;

    static inline Application* _current = nullptr;
    static inline bool _isPaused = false;
    static inline bool _hasFocus = true;
    static inline bool _isQuitting = false;
    static inline bool _isQuitRequested = false;
};

} // namespace engine
