#pragma once

#include "platform/Service.h"

#include <memory>

namespace platform {

// A vibration of one length and strength.
struct VibrationEffect {
    static constexpr int DefaultAmplitude = -1;

    int milliseconds = 0;
    // From 1 to 255.
    int amplitude = DefaultAmplitude;
};

// One of a phone's vibration motors. Any call may throw.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual bool HasVibrator() const = 0;
    virtual void Vibrate(int milliseconds) = 0;
    virtual void Cancel() = 0;

    // From API level 26.
    virtual bool HasAmplitudeControl() const = 0;
    virtual void Vibrate(const VibrationEffect& effect) = 0;
};

// The ways to a phone's vibrator; only a phone has this service. Any call may throw.
class VibratorProvider {
public:
    virtual ~VibratorProvider() = default;

    // The API level of the operating system.
    virtual int ApiLevel() const = 0;
    // The vibrator service, or null.
    virtual std::shared_ptr<Vibrator> VibratorService() = 0;
    // From API level 31: the vibrator manager's default vibrator, or null.
    virtual std::shared_ptr<Vibrator> DefaultVibrator() = 0;
};

} // namespace platform
