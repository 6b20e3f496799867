/*
 * Runs a separate load cycle for each ad unit of a format. Load walks the ids and TryStartLoad
 * decides for each unit whether a request is due; OnLoadEnded then either holds the ad or queues a
 * retry through CoRetryLoad, which leads back to TryStartLoad. Show picks the first ready unit and
 * remembers the app's callbacks by ad type, where the later reward, close and failure events find
 * them. A close or a failed display starts the next round of loads.
 */
#include "sdk/ads/admob/MultipleAdUnitIdAdmobAdsController.h"

#include "engine/log/Log.h"
#include "engine/values/NumberText.h"
#include "engine/values/Text.h"
#include "sdk/analytics/TVKAdTracking.h"

#include <cmath>

namespace tvk {
namespace {

using engine::Callback;
using engine::Log;
using Controller = MultipleAdUnitIdAdmobAdsController;

constexpr int HighestRetryPower = 6;

} // namespace

void Controller::SetRewardAdUnitIds(const std::vector<std::string>& adUnitIds) {
    SetIds(AdmobFormat::Reward, adUnitIds);
}

void Controller::SetInterstitialAdUnitIds(const std::vector<std::string>& adUnitIds) {
    SetIds(AdmobFormat::Interstitial, adUnitIds);
}

void Controller::Load(const AdmobFormat& format) {
    if (!Cfg().enableShowRewardInter) {
        return;
    }
    Log::Info("{} {} count={} ids=[{}]", LogTag, format.loadName, Ids(format).size(),
              engine::Join(Ids(format), ", "));
    for (const std::string& id : Ids(format)) {
        TryStartLoad(UnitOf(format, id));
    }
}

// An id that has been taken off the format's list is not loaded again, even when a retry of it
// comes due.
void Controller::TryStartLoad(AdUnit& unit) {
    if (std::ranges::count(Ids(unit.format), unit.Id()) == 0 || unit.status.isLoading) {
        return;
    }
    // A queued retry keeps its time, so an app that calls for loads repeatedly can't cut the
    // back-off short.
    if (unit.status.retryTask.IsRunning()) {
        Log::Info("{} {} SKIP immediate load (retry queued) id={}", LogTag, unit.format.name,
                  unit.Id());
    } else if (unit.CanShow()) {
        unit.status.loaded = true;
    } else {
        // Whatever the unit still holds can't be shown, so it is let go before its successor is
        // requested.
        unit.DestroyAd();
        Request(unit);
    }
}

void Controller::OnLoadEnded(AdUnit& unit, std::shared_ptr<Ad> ad,
                             const std::optional<platform::AdError>& error) {
    // The retry that was queued has lost its purpose; a failure queues a fresh one in
    // OnLoadFailed.
    unit.status.retryTask.Stop();
    if (error) {
        Log::Warning("{} {} LOAD FAIL id={} msg={}", LogTag, unit.format.name, unit.Id(),
                     error->message);
        OnLoadFailed(unit);
        return;
    }
    LogLoadSuccess(unit);
    // Success without an ad counts as a failure, so that the unit gets its retry instead of
    // staying empty.
    if (!ad) {
        Log::Warning("{} {} LOAD callback success path but ad=null id={}", LogTag, unit.format.name,
                     unit.Id());
        OnLoadFailed(unit);
    } else {
        Hold(unit, std::move(ad));
    }
}

void Controller::OnLoadFailed(AdUnit& unit) {
    const AdmobFormat& format = unit.format;
    const int failCount = ++unit.status.loadFailCount;
    const int retryMax = Cfg().*format.retryMax;
    // With a limit of 10, failures 1 to 9 queue a retry and the tenth gives up. Giving up ends
    // only the automatic retries: TryStartLoad doesn't look at the count, so a later Load can ask
    // again.
    if (retryMax <= 0 || failCount < retryMax) {
        const float delay = GetRetryDelayPow(failCount);
        Log::Info("{} {} LOAD retry scheduled id={} delay={}s", LogTag, format.name, unit.Id(),
                  engine::FormatNumber(delay, "0.##"));
        unit.status.retryTask = StartTask(CoRetryLoad(unit, delay));
    } else {
        Log::Warning("{} {} LOAD give up ({}) id={} loadFailCount={}", LogTag, format.name,
                     format.retryMaxName, unit.Id(), failCount);
    }
    format.Report(TVKAdTracking::OnAdLoadFailed, unit.Id());
}

// With a base of 2, the first three failures wait 2, 4 and 8 seconds; from the sixth on the power
// stays at 64. LongestRetrySeconds caps the result as well. A base of 1 gives a steady one second.
float Controller::GetRetryDelayPow(int failCount) const {
    const double delay =
        std::pow(std::max(1, Cfg().retryDelay), std::min(HighestRetryPower, failCount));
    return static_cast<float>(std::min<double>(LongestRetrySeconds, delay));
}

engine::Task Controller::CoRetryLoad(AdUnit& unit, float delay) {
    co_await engine::Seconds(delay);
    // The handle must be cleared first: TryStartLoad skips a unit whose retryTask is running, and
    // this coroutine is that task.
    unit.status.retryTask = {};
    TryStartLoad(unit);
}

void Controller::ShowVideoAds(Callback<> onUserEarnedReward, Callback<> onAdClosed,
                              Callback<> onShowFail) {
    Show(AdmobFormat::Reward, {onUserEarnedReward, onAdClosed, onShowFail});
}

void Controller::ShowInterstitial(Callback<> onAdClosed, Callback<> onShowFail) {
    Show(AdmobFormat::Interstitial, {nullptr, onAdClosed, onShowFail});
}

void Controller::Show(const AdmobFormat& format, const ShowCallbacks& callbacks) {
    const std::vector<AdUnit*> ready = BuildReadyList(format);
    for (const AdUnit* unit : ready) {
        CheckLoadedConsistency(*unit);
    }
    if (ready.empty() || !ready.front()->CanShow()) {
        format.countNotReady();
        callbacks.onShowFail();
        return;
    }
    // Inserting other keys into a std::map leaves this reference valid, so the reward callback can
    // keep it. The entry is read when the reward arrives, not when the show starts.
    ShowCallbacks& remembered = _callbacks[format.adType] = callbacks;
    if (!TryShow(*ready.front(), {this, [&remembered] { remembered.onUserEarnedReward(); }})) {
        callbacks.onShowFail();
    }
}

// In the order of their priority.
std::vector<Controller::AdUnit*> Controller::BuildReadyList(const AdmobFormat& format) {
    std::vector<AdUnit*> ready;
    for (const std::string& id : Ids(format)) {
        if (AdUnit& unit = UnitOf(format, id); unit.CanShow()) {
            ready.push_back(&unit);
        }
    }
    return ready;
}

void Controller::CheckLoadedConsistency(const AdUnit& unit) {
    if (unit.status.loaded && !unit.CanShow()) {
        unit.format.countInconsistent(unit.Id());
    }
}

void Controller::OnClosed(AdUnit& unit, const Ad& ad) {
    const AdmobFormat& format = unit.format;
    // The unit may hold a newer ad by now, so only the one that closed is dropped.
    if (unit.ad.get() == &ad) {
        unit.status.loaded = false;
        unit.DestroyAd();
    }
    // A delay of zero or less reloads at once, before the app hears of the close. The reload
    // covers the whole format, not just this unit.
    if (const int delay = Cfg().delayLoadAfterHiddenSeconds; delay > 0) {
        CallAfter(static_cast<float>(delay), {this, [this, &format] { Load(format); }});
    } else {
        Load(format);
    }
    format.Report(TVKAdTracking::OnAdHidden, unit.Id());
    // Taken first, so that a show which it starts keeps its own.
    std::exchange(_callbacks[format.adType].onAdClosed, nullptr)();
}

void Controller::OnDisplayFailed(AdUnit& unit) {
    unit.status.loaded = false;
    // The app is told before the reload starts, and that reload does not wait for
    // delayLoadAfterHiddenSeconds.
    engine::Guarded(typeid(*this),
                    std::exchange(_callbacks[unit.format.adType].onShowFail, nullptr));
    Load(unit.format);
}

} // namespace tvk
