#pragma once

#include <cstdint>

namespace engine {

// The clocks of a run, in seconds since launch. All of them stand still within a frame.
class Time {
public:
    static constexpr float FixedDelta = 0.02f;

    // Game time follows the scale and stops while the application is paused.
    static double Game() { return _game; }
    static float Delta() { return _delta; }
    static float Scale() { return _scale; }
    static void SetScale(float scale);

    // Real time ignores the scale and runs on through a pause. Its delta does not: the first frame
    // after a pause has an ordinary length.
    static double Real() { return _real; }
    static float RealDelta() { return _realDelta; }

    // Real time without the pauses.
    static double Foreground() { return _foreground; }

    static std::uint64_t Frame() { return _frame; }

    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond);

    // True when a script or a test moves the clocks, usually far faster than the machine's.
    static bool IsSimulated() { return _isSimulated; }

    // For whoever drives the application.
    static void Start(bool isSimulated);
    static void BeginFrame(double seconds);
    static void PassWhilePaused(double seconds);

private:
    static inline double _game = 0.0;
    static inline double _real = 0.0;
    static inline double _foreground = 0.0;
    static inline float _delta = 0.0f;
    static inline float _realDelta = 0.0f;
    static inline float _scale = 1.0f;
    static inline std::uint64_t _frame = 0;
    static inline int _targetFrameRate = 60;
    static inline bool _isSimulated = false;
};

} // namespace engine
