#include "desktop/RecordingVibrator.h"

#include "desktop/Journal.h"
#include "desktop/Outcome.h"
#include "desktop/Settings.h"

namespace desktop {

namespace {

constexpr int UsualApiLevel = 34;

class RecordingVibrator final : public platform::Vibrator {
public:
    explicit RecordingVibrator(std::string source) : _source(std::move(source)) {}

    bool HasVibrator() const override { return Settings::Flag("vibrator.present", true); }

    bool HasAmplitudeControl() const override {
        return Settings::Flag("vibrator.amplitudeControl", true);
    }

    void Vibrate(int milliseconds) override {
        Record("vibrate", {{"milliseconds", std::to_string(milliseconds)}});
    }

    void Vibrate(const platform::VibrationEffect& effect) override {
        SucceedOrThrow("vibrator.effect");
        Record("vibrate", {{"milliseconds", std::to_string(effect.milliseconds)},
                           {"amplitude", std::to_string(effect.amplitude)}});
    }

    void Cancel() override { Record("cancel", {}); }

private:
    void Record(std::string call, JournalEntry::Params params) const {
        params.emplace_back("source", _source);
        Journal::AddCall("vibrator", std::move(call), std::move(params));
    }

    std::string _source;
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
