/*
 * Starts the mediation as scripted: a failure throws out of Initialize, a success raises
 * onInitialized after the delay, and a stall raises nothing.
 */
#include "desktop/ads/DesktopAdMediation.h"

#include "desktop/Journal.h"
#include "desktop/Outcome.h"
#include "desktop/Settings.h"

namespace desktop {

void DesktopAdMediation::Initialize() {
    Journal::AddCall("mediation", "initialize");
    const Outcome outcome = NextOutcome("ads.start");
    if (outcome.result == Outcome::Result::Fail) {
        throw std::runtime_error(outcome.error);
    }
    if (outcome.Succeeded()) {
        engine::StartDetached(FinishStart(outcome.delaySeconds.value_or(UsualDelaySeconds)));
    }
}

engine::Task DesktopAdMediation::FinishStart(float seconds) {
    co_await engine::RealSeconds(seconds);
    // The country is read after the wait, as the setting stands then.
    onInitialized.Raise(Settings::Text("ads.country", "US"));
}

} // namespace desktop
