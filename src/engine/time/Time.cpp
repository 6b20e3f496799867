#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {

// After a hitch the game runs slow for one frame rather than leaping ahead.
constexpr double LongestFrameSeconds = 1.0 / 3.0;

} // namespace

void Time::SetScale(float scale) {
    _scale = std::max(scale, 0.0f);
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    _targetFrameRate = std::max(framesPerSecond, 1);
}

void Time::Start(bool isSimulated) {
    _game = _real = _foreground = 0.0;
    _delta = _realDelta = 0.0f;
    _scale = 1.0f;
    _frame = 0;
    _isSimulated = isSimulated;
}

void Time::BeginFrame(double seconds) {
    const double length = _isSimulated ? seconds : std::min(seconds, LongestFrameSeconds);
    ++_frame;
    _real += seconds;
    _foreground += seconds;
    _game += length * _scale;
    _realDelta = static_cast<float>(length);
    _delta = static_cast<float>(length * _scale);
}

void Time::PassWhilePaused(double seconds) {
    _real += seconds;
}

} // namespace engine
