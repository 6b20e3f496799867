#pragma once

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/values/DateTime.h"
#include "engine/values/Vec2.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <vector>

namespace playtest {

// What was asked of the game did not happen, or cannot be done now.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays a program as a person would, with no window and on a simulated clock. Points are on the
// engine's screen.
//
// The wall clock of a fresh data folder starts at a fixed moment, and a later run on that folder
// goes on from where the last one ended, or was killed. A clock file that cannot be read is an
// error, not a fresh start.
class Player {
public:
    Player(engine::ApplicationOptions options, engine::Program program);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void Start();
    bool HasStarted() const { return _hasStarted; }
    void Quit();
    // Ends the process at once, as a crash or SIGKILL does: the game hears of no pause or quit.
    // What its frames handed over is committed first, so that a script repeats.
    [[noreturn]] void Kill();

    // Without a length of its own, a frame lasts as long as the target frame rate says.
    void SetFrameSeconds(std::optional<double> seconds) { _frameSeconds = seconds; }
    double FrameSeconds() const;

    // For a tool that works around each frame: it is handed the frame's step, and must call it.
    using FrameRunner = std::function<void(const std::function<void()>& step)>;
    void SetFrameRunner(FrameRunner runner) { _frameRunner = std::move(runner); }
    const FrameRunner& GetFrameRunner() const { return _frameRunner; }

    void Step();
    void Wait(double seconds);

    // False if the condition does not come true in time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double limitSeconds);

    void Tap(engine::Vec2 point) { Hold(point, 0.0); }
    void Hold(engine::Vec2 point, double seconds);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);

    // Minimises the game for so long.
    void GoAway(double seconds);

    // The error lines logged so far, for the caller to judge and remove.
    std::vector<std::string>& Errors() { return _errors; }

private:
    void RequireRunning() const;
    std::filesystem::path ClockFile() const;
    engine::DateTime StoredClock() const;
    void StoreClock();

    std::vector<std::string> _errors;
    engine::LogListener _listener;
    engine::Application _application;
    engine::Program _program;
    std::optional<double> _frameSeconds;
    FrameRunner _frameRunner;
    bool _hasStarted = false;
    std::chrono::steady_clock::time_point _clockStoredAt;
};

} // namespace playtest
