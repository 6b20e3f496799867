/*
 * Runs an engine Application in simulated time, frame by frame. Start launches the program once;
 * after that Step advances one frame, and waiting, dragging and going away are built from steps.
 * The wall clock is read from the data folder on construction and stored there while stepping and
 * at the end, which lets the next run go on from it.
 */
#include "playtest/Player.h"

#include "desktop/Install.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/Files.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/values/Math.h"

#include <cctype>
#include <cstdlib>
#include <fmt/format.h>
#include <utility>

using namespace engine;

namespace playtest {

namespace {

constexpr const char* FirstMoment = "2026-01-05T12:00:00Z";
// In the machine's own time: a run that is killed takes up to this much of its clock with it,
// about as much as of its progress.
constexpr std::chrono::seconds ClockStoreInterval{1};

ApplicationOptions Simulated(ApplicationOptions options) {
    options.isSimulated = true;
    return options;
}

} // namespace

// The members are built in the order of their declaration: _errors, then the listener, then the
// application. So errors logged while the application is being built are already caught.
Player::Player(ApplicationOptions options, Program program)
    : _listener([this](LogLevel level, std::string_view text) {
          if (level == LogLevel::Error) {
              _errors.emplace_back(text);
          }
      }),
      _application(Simulated(std::move(options))), _program(std::move(program)) {
    desktop::ForgetEarlierRun();
    WallClock::Set(StoredClock());
}

Player::~Player() {
    try {
        // An exception that left a destructor would end the process, so a file that cannot be
        // written is only logged.
        Quit();
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

void Player::Start() {
    // The flag is set first because the Step below needs it to pass RequireRunning.
    if (std::exchange(_hasStarted, true)) {
        throw Failure("the game has already been started");
    }
    desktop::Install();
    _application.Launch(_program);
    Step();
}

void Player::Quit() {
    if (Application::IsQuitting()) {
        return;
    }
    _application.Quit();
    desktop::Shutdown();
    StoreClock();
}

void Player::Kill() {
    RequireRunning();
    // _Exit runs no destructors, so what must survive is written beforehand.
    Prefs::Flush();
    StoreClock();
    std::_Exit(EXIT_SUCCESS);
}

double Player::FrameSeconds() const {
    return _frameSeconds.value_or(1.0 / Time::TargetFrameRate());
}

void Player::Step() {
    RequireRunning();
    const auto step = [this] { _application.Step(FrameSeconds()); };
    if (_frameRunner) {
        _frameRunner(step);
    } else {
        step();
    }
    if (std::chrono::steady_clock::now() - _clockStoredAt >= ClockStoreInterval) {
        StoreClock();
    }
}

void Player::Wait(double seconds) {
    const double end = Time::Real() + seconds;
    // The half frame rounds to the nearest count of frames: at 0.1 s each, 0.28 s takes 3 and 0.22
    // s takes 2.
    while (Time::Real() + FrameSeconds() / 2 < end) {
        Step();
    }
}

bool Player::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double end = Time::Real() + limitSeconds;
    // The condition is tested before the limit, so it gets one test even with a limit of 0, and
    // one more after the last frame.
    while (!condition()) {
        if (Time::Real() >= end) {
            return false;
        }
        Step();
    }
    return true;
}

void Player::Hold(Vec2 point, double seconds) {
    Drag(point, point, seconds);
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
    Input::FeedMouseButton(true, from);
    Step();
    // At 0.1 s a frame, 0.3 s gives 3 frames: the moves go to 1/2 and 2/2 of the way, so the
    // pointer has arrived before the release. With 0 or 1 frames the loop does not run, which also
    // keeps its divisor from being 0.
    const auto frames = static_cast<int>(std::lround(seconds / FrameSeconds()));
    for (int frame = 1; frame < frames; ++frame) {
        Input::FeedMouseMove(Lerp(from, to, static_cast<float>(frame) / (frames - 1.0f)));
        Step();
    }
    Input::FeedMouseButton(false, to);
    Step();
}

void Player::GoAway(double seconds) {
    RequireRunning();
    _application.SetFocus(false);
    _application.SetPaused(true);
    // The whole absence is one step, however long, taken while the game is paused.
    _application.Step(seconds);
    _application.SetPaused(false);
    _application.SetFocus(true);
    Step();
}

void Player::RequireRunning() const {
    if (!_hasStarted || Application::IsQuitting()) {
        throw Failure("the game is not running");
    }
}

std::filesystem::path Player::ClockFile() const {
    return _application.Options().dataFolder / "playtest-clock.txt";
}

DateTime Player::StoredClock() const {
    const std::filesystem::path file = ClockFile();
    if (!Files::Exists(file)) {
        return *DateTime::TryParseIso(FirstMoment);
    }
    std::string text = Files::Read(file);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    const auto moment = DateTime::TryParseIso(text);
    if (!moment) {
        // Starting again on the first day would quietly send the save's clock backwards.
        throw Failure(fmt::format("the clock file {} holds no moment (\"{}\"); remove it to start "
                                  "the clock again on {}",
                                  file.string(), text, FirstMoment));
    }
    return *moment;
}

void Player::StoreClock() {
    // Written aside and renamed, so that a full disk or a kill leaves the last clock whole. A
    // script's run needs no more than that, and waiting for the disk each second would slow it.
    Files::WriteUnsynced(ClockFile(), WallClock::UtcNow().ToIso() + '\n');
    _clockStoredAt = std::chrono::steady_clock::now();
}

} // namespace playtest
