#pragma once

#include "platform/Vibrator.h"

namespace desktop {

// Stands in for a phone with a vibrator, and writes what would have been felt into the journal,
// under "vibrator". Its settings:
//
//     vibrator.apiLevel            34
//     vibrator.present             whether there is a motor
//     vibrator.amplitudeControl    whether it has more than one strength
//     vibrator.manager             whether the vibrator manager knows a default vibrator
//     vibrator.effect              "fail" makes effects throw
class RecordingVibratorProvider final : public platform::VibratorProvider {
public:
    int ApiLevel() const override;
    std::shared_ptr<platform::Vibrator> VibratorService() override;
    std::shared_ptr<platform::Vibrator> DefaultVibrator() override;
};

} // namespace desktop
