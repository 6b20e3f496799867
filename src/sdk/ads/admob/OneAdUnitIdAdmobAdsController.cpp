/*
 * Keeps a single ad unit per format supplied with an ad. Load requests one unless an ad is ready
 * or a request is under way, and OnLoadFailed schedules the same Load again after a growing delay.
 * A show stores its callbacks in the one shared set, which the reward, close and failure events
 * read when they occur.
 */
#include "sdk/ads/admob/OneAdUnitIdAdmobAdsController.h"

#include "engine/log/Log.h"
#include "sdk/analytics/TVKAdTracking.h"

#include <cmath>

namespace tvk {
namespace {

using engine::Callback;
using engine::Log;
using OneUnit = OneAdUnitIdAdmobAdsController;

constexpr double RetryBaseSeconds = 5.0;

} // namespace

void OneUnit::SetRewardAdUnitIds(const std::vector<std::string>& adUnitIds) {
    SetFirstId(AdmobFormat::Reward, adUnitIds);
}

void OneUnit::SetInterstitialAdUnitIds(const std::vector<std::string>& adUnitIds) {
    SetFirstId(AdmobFormat::Interstitial, adUnitIds);
}

// The list is taken by value, so cutting it leaves the caller's own intact. An empty list grows to
// one empty string, which is then what SetIds receives.
void OneUnit::SetFirstId(const AdmobFormat& format, std::vector<std::string> adUnitIds) {
    adUnitIds.resize(1);
    SetIds(format, std::move(adUnitIds));
}

// OnLoadFailed counts before it asks, so the waits begin at 10 seconds and go on with 20 and 40,
// up to LongestRetrySeconds. The cap is applied while the value is still a double, so a very high
// count can't overflow the int.
int OneUnit::GetRetryDelay(int retryCount) {
    const double delay = std::ldexp(RetryBaseSeconds, retryCount);
    return static_cast<int>(std::min<double>(delay, LongestRetrySeconds));
}

void OneUnit::Load(const AdmobFormat& format) {
    if (Ids(format).empty()) {
        format.countNoAdUnitId();
        return;
    }
    if (IsAnyReady(format)) {
        return;
    }
    AdUnit& unit = UnitOf(format, Ids(format).front());
    unit.DestroyAd();
    if (!unit.status.isLoading) {
        Request(unit);
    }
}

void OneUnit::OnLoadEnded(AdUnit& unit, std::shared_ptr<Ad> ad,
                          const std::optional<platform::AdError>& error) {
    if (error) {
        OnLoadFailed(unit, error->message);
    } else if (!ad) {
        Log::Warning("{} {} LOAD OK callback but ad=null id={}", LogTag, unit.format.name,
                     unit.Id());
        unit.format.countNoAdUnitId();
        OnLoadFailed(unit, "no ad");
    } else {
        // The next failure starts the back-off anew, at 10 seconds.
        _retryAttempts[unit.format.adType] = 0;
        LogLoadSuccess(unit);
        Hold(unit, std::move(ad));
    }
}

void OneUnit::OnLoadFailed(AdUnit& unit, const std::string& message) {
    const AdmobFormat& format = unit.format;
    const int retry = ++_retryAttempts[format.adType];
    const int delay = GetRetryDelay(retry);
    Log::Warning("{} {} LOAD FAIL id={} retry={} nextRetryIn={}s msg={}", LogTag, format.name,
                 unit.Id(), retry, delay, message);
    // Load looks at the format afresh when the delay is over: it uses the id set by then, and does
    // nothing if an ad has become ready.
    CallAfter(static_cast<float>(delay), {this, [this, &format] { Load(format); }});
    format.Report(TVKAdTracking::OnAdLoadFailed, unit.Id());
}

void OneUnit::ShowVideoAds(Callback<> onUserEarnedReward, Callback<> onAdClosed,
                           Callback<> onShowFail) {
    Show(AdmobFormat::Reward, {onUserEarnedReward, onAdClosed, onShowFail});
}

// The reward of the video before may yet arrive.
void OneUnit::ShowInterstitial(Callback<> onAdClosed, Callback<> onShowFail) {
    Show(AdmobFormat::Interstitial, {_callbacks.onUserEarnedReward, onAdClosed, onShowFail});
}

void OneUnit::Show(const AdmobFormat& format, ShowCallbacks callbacks) {
    if (!IsAnyReady(format)) {
        format.countNotReady();
        callbacks.onShowFail();
        return;
    }
    _callbacks = std::move(callbacks);
    // The callback is looked up in _callbacks when the reward comes. That is why ShowInterstitial
    // carries the previous reward callback over into the new set.
    const Callback<> onReward{this, [this] { _callbacks.onUserEarnedReward(); }};
    if (!TryShow(UnitOf(format, Ids(format).front()), onReward)) {
        _callbacks.onShowFail();
    }
}

void OneUnit::OnClosed(AdUnit& unit, const Ad& /*ad*/) {
    // The shown ad is not dropped here but in Load, which destroys what the unit holds once that
    // is no longer ready.
    Load(unit.format);
    unit.format.Report(TVKAdTracking::OnAdHidden, unit.Id());
    _callbacks.onAdClosed();
}

// The ad that failed is replaced when the app next asks for a load.
void OneUnit::OnDisplayFailed(AdUnit& /*unit*/) {
    _callbacks.onShowFail();
}

} // namespace tvk
