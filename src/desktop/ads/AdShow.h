#pragma once

#include "desktop/Outcome.h"
#include "desktop/ads/SimulatedAd.h"
#include "platform/AdError.h"

#include <cstdint>

// What the ad stand-ins share. Each format has a group of settings, such as "ads.rewarded":
//
//     .load       the outcome of a load
//     .show       "fail" makes the show call throw
//     .display    the outcome of the ad's opening
//     .seconds    how long the ad runs
//     .reward     with a delay, the reward comes that long after the close; "stall" withholds it
//     .close      the outcome of the report that the ad has closed
namespace desktop {

inline constexpr char SimulatedAdNetwork[] = "Simulated Network";
inline constexpr char SimulatedAdCurrency[] = "USD";

// What each impression earns: the setting "ads.revenue", in dollars.
double SimulatedAdRevenue();
std::int64_t SimulatedAdRevenueMicros();

platform::AdError ToAdError(const Outcome& outcome);

// One show of a full-screen ad, from the call to the last report.
struct AdShow {
    std::string settingsGroup;
    SimulatedAd::Options options;

    // Asked when the ad is about to open; a show that was called off reports nothing.
    engine::Delegate<bool()> isCalledOff = {};
    engine::Callback<const platform::AdError&> onFailed = {};
    engine::Callback<SimulatedAd&> onOpened = {};
    engine::Callback<> onClicked = {};
    engine::Callback<> onRewarded = {};
    // The ad has left the screen. Unlike the report after it, this cannot be held up.
    engine::Callback<> onGone = {};
    engine::Callback<> onClosed = {};

    static float UsualSeconds(AdKind kind);

    // Throws when the settings say so.
    void Start() const;
};

} // namespace desktop
