/*
 * Keeps a record for each pair of ad format and unit id, and carries its ad from request to
 * destruction. Request hands the library's answer to OnLoadEnded, Hold stores a loaded ad and
 * hooks up its events, TryShow puts it on screen, and the closed and failed events end the show
 * through EndShow. The pointers ad and showingAd may name one ad or two, and comparing them
 * decides when an ad is destroyed. Callbacks keep references to the records, so these must not
 * move.
 */
#include "sdk/ads/admob/AdmobAdsController.h"

#include "engine/log/Log.h"
#include "engine/values/NumberText.h"
#include "sdk/ads/admob/AdmobAdsRouter.h"
#include "sdk/analytics/TVKAdTracking.h"
#include "sdk/revenue/AdmobMediationTracking.h"

namespace tvk {
namespace {

using engine::Log;
using platform::AdError;
using platform::AdValue;

// A fault of the app's, or of a report, must not reach the ad library.
void Guard(const auto& work) {
    engine::Guarded(typeid(AdmobAdsController), work);
}

} // namespace

// A throw from the library leaves canShow false, so such an ad reads as not ready.
bool AdmobAdsController::AdUnit::CanShow() const {
    bool canShow = false;
    Guard([&] { canShow = ad && ad->CanShow(); });
    return canShow;
}

void AdmobAdsController::AdUnit::DestroyAd() {
    const std::shared_ptr<Ad> held = std::exchange(ad, nullptr);
    if (held && held != showingAd) {
        held->Destroy();
    }
}

// Say ad A is on screen when Hold brings B: DestroyAd lets A go, and at A's close the unit holds
// B, so A is destroyed here. Had no B come, A would stay in ad until the next DestroyAd.
void AdmobAdsController::AdUnit::EndShow(Ad& shown) {
    if (ad.get() != &shown) {
        shown.Destroy();
    }
    if (showingAd.get() == &shown) {
        showingAd.reset();
    }
}

bool AdmobAdsController::IsRewardAdUnitIdReady(const std::string& adUnitId) {
    return IsReady(AdmobFormat::Reward, adUnitId);
}

bool AdmobAdsController::IsInterstitialAdUnitIdReady(const std::string& adUnitId) {
    return IsReady(AdmobFormat::Interstitial, adUnitId);
}

void AdmobAdsController::SetHostRouter(AdmobAdsRouter* host) {
    _host = host;
}

void AdmobAdsController::SetTrackingSources(const TrackingSources& sources) {
    // A source left empty keeps the one already set, so a caller may replace just some of them.
    for (const auto source : {&TrackingSources::getTargetLevel, &TrackingSources::getGroup,
                              &TrackingSources::getSubGroup, &TrackingSources::getUserType}) {
        if (sources.*source) {
            _sources.*source = sources.*source;
        }
    }
}

void AdmobAdsController::SetIds(const AdmobFormat& format, std::vector<std::string> adUnitIds) {
    std::erase(adUnitIds, "");
    _ids[format.adType] = std::move(adUnitIds);
}

AdmobAdsController::AdUnit& AdmobAdsController::UnitOf(const AdmobFormat& format,
                                                       const std::string& adUnitId) {
    // try_emplace uses fresh only when the key is new; a known unit keeps its status and its ads.
    // References to map entries survive later insertions, which the load and show callbacks rely
    // on.
    const AdUnit fresh{format, {.adUnitId = adUnitId}};
    return _units.try_emplace({format.adType, adUnitId}, fresh).first->second;
}

bool AdmobAdsController::IsReady(const AdmobFormat& format, const std::string& adUnitId) {
    // The id is checked against the list first, so that asking about an unlisted id makes no
    // record.
    return Cfg().enableShowRewardInter && std::ranges::count(Ids(format), adUnitId) > 0 &&
           UnitOf(format, adUnitId).CanShow();
}

bool AdmobAdsController::IsAnyReady(const AdmobFormat& format) {
    return std::ranges::any_of(Ids(format), [&](const auto& id) { return IsReady(format, id); });
}

void AdmobAdsController::Request(AdUnit& unit) {
    AdmobAdLoadStatus& status = unit.status;
    status.isLoading = true;
    status.loaded = false;
    // The number ties a time-out to its request: once attempt 4 has begun, a wait started for
    // attempt 3 finds 4 here and does nothing.
    ++status.loadAttempt;
    status.timeoutTask.Stop();
    if (const int seconds = Cfg().*unit.format.timeoutSeconds; seconds > 0) {
        status.timeoutTask = StartTask(CoLoadTimeout(unit, status.loadAttempt, seconds));
    }

    Log::Info("{} {} LOAD START id={} attempt={}", LogTag, unit.format.name, unit.Id(),
              status.loadAttempt);
    unit.format.Report(TVKAdTracking::LoadAd, unit.Id());
    // Flags and time-out are settled before OnLoadEnded, so that a new request started from there
    // is not undone by them.
    const auto onDone = [this, &unit](std::shared_ptr<Ad> ad, const std::optional<AdError>& error) {
        unit.status.isLoading = false;
        unit.status.loaded = ad && !error;
        unit.status.timeoutTask.Stop();
        OnLoadEnded(unit, std::move(ad), error);
    };
    unit.format.load(unit.Id(), {this, onDone});
}

// It is no failure: the request goes on, and another may start beside it.
engine::Task AdmobAdsController::CoLoadTimeout(AdUnit& unit, int attempt, int timeoutSeconds) {
    co_await engine::Seconds(static_cast<float>(timeoutSeconds));
    if (unit.status.isLoading && unit.status.loadAttempt == attempt && !unit.CanShow()) {
        Log::Warning("{} {} LOAD TIMEOUT id={} attempt={} timeout={}s", LogTag, unit.format.name,
                     unit.Id(), attempt, timeoutSeconds);
        unit.format.countTimeout(unit.Id());
        unit.status.isLoading = false;
    }
}

void AdmobAdsController::LogLoadSuccess(const AdUnit& unit) const {
    Log::Info("{} {} LOAD SUCCESS id={}", LogTag, unit.format.name, unit.Id());
}

// The new ad must not be null, since RegisterCallbacks dereferences it. DestroyAd has to run
// before the new ad is stored, or it would destroy that one.
void AdmobAdsController::Hold(AdUnit& unit, std::shared_ptr<Ad> ad) {
    unit.status.loadFailCount = 0;
    unit.DestroyAd();
    unit.ad = std::move(ad);
    RegisterCallbacks(unit);
    unit.format.Report(TVKAdTracking::OnAdLoaded, unit.Id());
}

bool AdmobAdsController::TryShow(AdUnit& unit, engine::Callback<> onReward) {
    Log::Info("{} {} SHOW id={}", LogTag, unit.format.name, unit.Id());
    unit.format.Report(TVKAdTracking::OnAdShow, unit.Id());
    // The unit must hold an ad. showingAd is set before the call, for an event may come while show
    // runs, and the local copy keeps the ad alive while EndShow lets go of it.
    const std::shared_ptr<Ad> ad = unit.showingAd = unit.ad;
    try {
        unit.format.show(*ad, {this, [onReward] { Guard(onReward); }});
        return true;
    } catch (const std::exception& error) {
        unit.EndShow(*ad);
        Log::Fault(typeid(*this), error);
        unit.format.countShowException(unit.Id());
        return false;
    }
}

void AdmobAdsController::RegisterCallbacks(AdUnit& unit) {
    Ad& ad = *unit.ad;
    const auto onPaid = [this, &unit, &ad](const std::optional<AdValue>& value) {
        if (value) {
            Guard([&] { OnPaid(unit, ad, *value); });
        }
    };
    const auto onOpened = [&unit] {
        unit.format.Report(TVKAdTracking::OnAdShowSuccess, unit.Id());
    };
    // The show ends before the subclass hears of it, so OnClosed finds showingAd already cleared
    // of this ad.
    const auto onClosed = [this, &unit, &ad] {
        unit.EndShow(ad);
        Guard([&] { OnClosed(unit, ad); });
    };
    const auto onDisplayFailed = [this, &unit, &ad](const AdError&) {
        unit.EndShow(ad);
        unit.format.countDisplayFailed(unit.Id());
        unit.format.Report(TVKAdTracking::OnAdShowFailed, unit.Id());
        Guard([&] { OnDisplayFailed(unit); });
    };
    ad.onPaid.Add({this, onPaid});
    ad.onClicked.Add({this, [this, &unit] { OnClicked(unit); }});
    ad.onOpened.Add({this, onOpened});
    ad.onClosed.Add({this, onClosed});
    ad.onDisplayFailed.Add({this, onDisplayFailed});
}

void AdmobAdsController::OnPaid(const AdUnit& unit, const Ad& ad, const AdValue& value) const {
    unit.format.logImpression(ad, value, unit.Id(), _sources);
    const double revenue = AdmobMediationTracking::GetAdmobRevenue(value);
    Log::Info("{} {} REVENUE_PAID id={} valueMicros={} revenue={}", LogTag, unit.format.name,
              unit.Id(), value.micros, engine::FormatNumber(revenue, "0.######"));
    TVKAdTracking::OnAdRevenuePaid(AdPlatform::GoogleMobileAds, unit.format.adType, unit.Id(),
                                   revenue);
}

void AdmobAdsController::OnClicked(const AdUnit& unit) const {
    if (_host) {
        std::invoke(unit.format.notifyClicked, *_host);
    }
    unit.format.Report(TVKAdTracking::OnAdClick, unit.Id());
}

// DestroyAd empties ad but spares one on screen; EndShow then sees that ad no longer matches, and
// destroys it. The copy in shown keeps it alive while showingAd is reset.
void AdmobAdsController::OnDestroyed() {
    for (auto& [key, unit] : _units) {
        unit.DestroyAd();
        if (const std::shared_ptr<Ad> shown = unit.showingAd) {
            unit.EndShow(*shown);
        }
    }
}

} // namespace tvk
