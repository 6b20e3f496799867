/*
 * Turns a preset into a short vibration by the best means the phone offers. Haptic has Init find
 * the vibrator once, asks whether it can vibrate, then tries an effect with amplitude and falls
 * back to a plain timed vibration. The result of the search is kept in one shared record, and
 * calls to the phone's vibrator run inside Attempt, which turns exceptions into a false result.
 */
#include "foundation/audio/Vibration.h"

#include "foundation/GameHooks.h"
#include "platform/Vibrator.h"

#include <exception>

namespace JorvinDev {

namespace {

using Phone = platform::Service<platform::VibratorProvider>;

constexpr int FirstApiWithEffects = 26;
constexpr int FirstApiWithManager = 31;

// What Init found.
struct Handles {
    bool initialize = false;
    int androidVersion = 0;
    std::shared_ptr<platform::Vibrator> vibrator;
};
Handles handles;

platform::VibrationEffect EffectOf(PresetType preset) {
    switch (preset) {
    case PresetType::Heavy:
        return {.milliseconds = 55, .amplitude = 255};
    case PresetType::Medium:
        return {.milliseconds = 40, .amplitude = 210};
    case PresetType::Light:
        return {.milliseconds = 30, .amplitude = 170};
    case PresetType::Rigid:
        return {.milliseconds = 20, .amplitude = 230};
    case PresetType::Soft:
        return {.milliseconds = 35, .amplitude = 100};
    case PresetType::Selection:
        return {.milliseconds = 10, .amplitude = 50};
    }
    // Reached only by a value outside the enum, such as a cast number.
    return {.milliseconds = 20};
}

// Whether the call went through. A haptic that is not felt is not worth a line in the log.
bool Attempt(const auto& call) {
    try {
        call();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A query that fails counts as a no.
bool Ask(bool (platform::Vibrator::*query)() const) {
    bool answer = false;
    // A null vibrator also counts as a no, so Haptic may dereference it once HasVibrator has said
    // yes.
    if (handles.vibrator) {
        Attempt([&] { answer = (*handles.vibrator.*query)(); });
    }
    return answer;
}

void FindVibrator(platform::VibratorProvider& phone) {
    handles.androidVersion = phone.ApiLevel();
    if (handles.androidVersion >= FirstApiWithManager) {
        handles.vibrator = phone.DefaultVibrator();
    }
    // Serves phones below level 31, and newer ones that gave no default vibrator.
    if (!handles.vibrator) {
        handles.vibrator = phone.VibratorService();
    }
}

bool TryPlayEffect(platform::VibrationEffect effect) {
    // Without amplitude control only the duration tells presets apart: Soft keeps its 35 ms but
    // loses its 100.
    if (!Ask(&platform::Vibrator::HasAmplitudeControl)) {
        effect.amplitude = platform::VibrationEffect::DefaultAmplitude;
    }
    return Attempt([&] { handles.vibrator->Vibrate(effect); });
}

} // namespace

void Vibration::Haptic(PresetType preset) {
    // Init must come first, as HasVibrator reads what it found.
    if (!Init() || !HasVibrator()) {
        return;
    }
    const platform::VibrationEffect effect = EffectOf(preset);
    // At level 25 Heavy goes straight to a plain 55 ms; at level 26 or above that happens only if
    // the effect throws.
    if (handles.androidVersion < FirstApiWithEffects || !TryPlayEffect(effect)) {
        Attempt([&] { handles.vibrator->Vibrate(effect.milliseconds); });
    }
}

void Vibration::CancelAndroid() {
    if (handles.vibrator) {
        Attempt([] { handles.vibrator->Cancel(); });
    }
}

void Vibration::ResetStatics() {
    handles = {};
}

bool Vibration::Init() {
    if (!handles.initialize) {
        if (auto* phone = Phone::Get()) {
            Attempt([phone] { FindVibrator(*phone); });
        }
        // Set even when nothing was found, so the search isn't repeated on every tap.
        handles.initialize = true;
    }
    return GameHooks::isVibrateOn();
}

bool Vibration::HasVibrator() {
    return Ask(&platform::Vibrator::HasVibrator);
}

} // namespace JorvinDev
