/*
 * Plays one full-screen ad by the settings of its group. Start asks for the outcome of the
 * opening, and OpenAd then puts up a SimulatedAd and ties its events to the show's callbacks. The
 * handlers hold copies of the AdShow, so the caller's own may go once Start returns.
 */
#include "desktop/ads/AdShow.h"

#include "desktop/Settings.h"
#include "platform/AdMob.h"

#include <cmath>
#include <memory>

namespace desktop {

namespace {

constexpr double UsualRevenue = 0.0125;
constexpr int NoFillCode = 3;
constexpr float OpeningSeconds = 0.1f;
constexpr float AppOpenSeconds = 2.0f;
constexpr float OtherSeconds = 3.0f;

engine::Task CallAfter(float seconds, engine::Callback<> callback) {
    co_await engine::RealSeconds(seconds);
    callback();
}

// A failure or a stall leaves the close unreported. Without a delay the report comes within this
// call.
void ReportClose(const AdShow& show) {
    const Outcome outcome = NextOutcome(show.settingsGroup + ".close");
    if (!outcome.Succeeded()) {
        return;
    }
    if (outcome.delaySeconds) {
        engine::StartDetached(CallAfter(*outcome.delaySeconds, show.onClosed));
    } else {
        show.onClosed();
    }
}

void OpenAd(const AdShow& show) {
    SimulatedAd::Options options = show.options;
    options.seconds =
        static_cast<float>(Settings::Number(show.settingsGroup + ".seconds", options.seconds));
    SimulatedAd& ad = SimulatedAd::Open(options);

    // Shared because the two handlers below are separate closures: earnReward writes the delay and
    // finish reads it.
    const auto rewardDelay = std::make_shared<std::optional<float>>();
    const auto earnReward = [show, rewardDelay] {
        const Outcome outcome = NextOutcome(show.settingsGroup + ".reward");
        // Without a delay the reward comes as soon as the ad is watched; with one it waits for
        // finish. A failure or stall gives none.
        if (outcome.Succeeded() && outcome.delaySeconds) {
            *rewardDelay = outcome.delaySeconds;
        } else if (outcome.Succeeded()) {
            show.onRewarded();
        }
    };
    const auto finish = [show, rewardDelay] {
        if (*rewardDelay) {
            engine::StartDetached(CallAfter(**rewardDelay, show.onRewarded));
        }
        show.onGone();
        ReportClose(show);
    };
    ad.onClicked = show.onClicked;
    ad.onWatched = {&ad, earnReward};
    ad.onClosed = {&ad, finish};
    show.onOpened(ad);
}

} // namespace

double SimulatedAdRevenue() {
    return Settings::Number("ads.revenue", UsualRevenue);
}

std::int64_t SimulatedAdRevenueMicros() {
    // At a million micros to the unit, 0.0125 gives 12,500. Rounding keeps a product just under a
    // whole number from losing a micro.
    return std::llround(SimulatedAdRevenue() * platform::AdValue::MicrosPerUnit);
}

platform::AdError ToAdError(const Outcome& outcome) {
    return {.code = outcome.code.value_or(NoFillCode), .message = outcome.error};
}

float AdShow::UsualSeconds(AdKind kind) {
    return kind == AdKind::AppOpen ? AppOpenSeconds : OtherSeconds;
}

void AdShow::Start() const {
    SucceedOrThrow(settingsGroup + ".show");
    const auto open = [show = *this](const Outcome& outcome) {
        // Asked before the outcome is looked at, so a show that was called off does not report a
        // failure either.
        if (show.isCalledOff()) {
            return;
        }
        if (outcome.Succeeded()) {
            OpenAd(show);
        } else {
            show.onFailed(ToAdError(outcome));
        }
    };
    AnswerLater(settingsGroup + ".display", open, OpeningSeconds);
}

} // namespace desktop
