/*
 * Hands out vibrators that write each request to the journal instead of moving a motor. What they
 * claim to be able to do comes from the settings, and each vibrator caches that against the
 * settings' revision. Both ways of getting a vibrator build a new object; they differ in the
 * "source" it adds to its entries, and only the default one can be switched off.
 */
#include "desktop/RecordingVibrator.h"

#include "desktop/Journal.h"
#include "desktop/Outcome.h"
#include "desktop/Settings.h"

#include <optional>

namespace desktop {

namespace {

constexpr int UsualApiLevel = 34;

class RecordingVibrator final : public platform::Vibrator {
public:
    explicit RecordingVibrator(std::string source) : _source(std::move(source)) {}

    bool HasVibrator() const override { return ReadMotor().isPresent; }

    bool HasAmplitudeControl() const override { return ReadMotor().hasAmplitudeControl; }

    void Vibrate(int milliseconds) override {
        Record("vibrate", {{"milliseconds", std::to_string(milliseconds)}});
    }

    // Only this form can be scripted to fail, and it throws before the entry is written. A plain
    // duration is recorded whatever "vibrator.effect" says.
    void Vibrate(const platform::VibrationEffect& effect) override {
        SucceedOrThrowEffect();
        Record("vibrate", {{"milliseconds", std::to_string(effect.milliseconds)},
                           {"amplitude", std::to_string(effect.amplitude)}});
    }

    void Cancel() override { Record("cancel", {}); }

private:
    struct Motor {
        bool isPresent = true;
        bool hasAmplitudeControl = true;
    };

    // A phone vibrates at every tap, so what the settings say is kept until they change.
    const Motor& ReadMotor() const {
        // The revision is taken before the values. If a setting changes in between, the stored
        // revision is already out of date and the next call reads again; taken afterwards, it
        // could mark old values as current. The optional starts empty, so the first call reads.
        if (const std::uint64_t revision = Settings::Revision(); _motorRevision != revision) {
            _motor = {.isPresent = Settings::Flag("vibrator.present", true),
                      .hasAmplitudeControl = Settings::Flag("vibrator.amplitudeControl", true)};
            _motorRevision = revision;
        }
        return _motor;
    }

    // A tap vibrates, and the settings seldom script the effect: while they leave it out, the
    // settings are not searched again until they change.
    void SucceedOrThrowEffect() const {
        constexpr std::string_view Operation = "vibrator.effect";
        const std::uint64_t revision = Settings::Revision();
        if (_effectUnscriptedAt == revision) {
            return;
        }
        if (!Settings::Json(Operation)) {
            _effectUnscriptedAt = revision;
            return;
        }
        // A scripted effect is not cached, since each call may use up an entry of a list: with
        // ["fail", "ok"] the first effect throws and the second does not.
        SucceedOrThrow(Operation);
    }

    void Record(std::string call, JournalEntry::Params params) const {
        params.emplace_back("source", _source);
        Journal::AddCall("vibrator", std::move(call), std::move(params));
    }

    std::string _source;
    mutable Motor _motor;
    mutable std::optional<std::uint64_t> _motorRevision;
    mutable std::optional<std::uint64_t> _effectUnscriptedAt;
};

} // namespace

int RecordingVibratorProvider::ApiLevel() const {
    return static_cast<int>(Settings::Number("vibrator.apiLevel", UsualApiLevel));
}

std::shared_ptr<platform::Vibrator> RecordingVibratorProvider::VibratorService() {
    return std::make_shared<RecordingVibrator>("service");
}

std::shared_ptr<platform::Vibrator> RecordingVibratorProvider::DefaultVibrator() {
    if (!Settings::Flag("vibrator.manager", true)) {
        return nullptr;
    }
    return std::make_shared<RecordingVibrator>("manager");
}

} // namespace desktop
