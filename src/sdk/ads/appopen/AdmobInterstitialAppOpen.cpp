/*
 * Loads an interstitial for each ad unit of a waterfall and shows the first ready one, in list
 * order, in the place of an app-open ad. A load that succeeds puts the ad in a map under its unit
 * id, with handlers that know that id. ShowAd picks from the map and also keeps the ad in
 * _showingAd until it ends. The close and failure handlers both go through EndShow, which destroys
 * the ad, lets go of it and runs the completion given to ShowAd. Nothing here loads a replacement,
 * so LoadAd has to be called again after a show.
 */
#include "sdk/ads/appopen/AdmobInterstitialAppOpen.h"

#include "engine/log/Log.h"
#include "engine/values/Text.h"
#include "sdk/ads/admob/AdmobAdsRouterSettingsHelper.h"
#include "sdk/ads/admob/AdmobFormat.h"
#include "sdk/ads/admob/AdmobLibrary.h"
#include "sdk/analytics/TVKAdTracking.h"
#include "sdk/revenue/AdmobMediationTracking.h"

namespace tvk {
namespace {

using engine::Join;
using engine::Log;
using platform::AdError;
using platform::AdValue;

const AdmobFormat& Format = AdmobFormat::Interstitial;

// Made at first use, so that it goes before whatever its destructor needs.
std::unique_ptr<AdmobInterstitialAppOpen>& SharedInterstitial() {
    static std::unique_ptr<AdmobInterstitialAppOpen> instance;
    return instance;
}

} // namespace

AdmobInterstitialAppOpen::AdmobInterstitialAppOpen(const std::string& adUnitId)
    : AdmobInterstitialAppOpen(Ids{adUnitId}) {}

AdmobInterstitialAppOpen::AdmobInterstitialAppOpen(const Ids& adUnitIds)
    : AppOpenWrapper("app_open_is_inter") {
    AppendNormalizedIds(adUnitIds, _adUnitIds);
    if (!_adUnitIds.empty()) {
        Log::Info("{0} Waterfall order ({1}): {2}", LogTag, _adUnitIds.size(),
                  Join(_adUnitIds, " → "));
    }
}

// DestroyAd passes over the ad on screen, so that one needs its own Destroy here.
AdmobInterstitialAppOpen::~AdmobInterstitialAppOpen() {
    DestroyAd();
    if (_showingAd) {
        _showingAd->Destroy();
    }
}

void AdmobInterstitialAppOpen::Init(const Ids& adUnitIds) {
    // A second call keeps the first instance; the new ids are dropped.
    if (SharedInterstitial()) {
        Log::Error("InterstitialFirstLaunch is existed!");
        return;
    }
    SharedInterstitial() = std::make_unique<AdmobInterstitialAppOpen>(adUnitIds);
}

AdmobInterstitialAppOpen* AdmobInterstitialAppOpen::Instance() {
    return SharedInterstitial().get();
}

void AdmobInterstitialAppOpen::AppendNormalizedIds(const Ids& source, Ids& target) {
    for (const std::string& id : source) {
        AdmobAdsRouterSettingsHelper::AppendUnique(target, id);
    }
}

void AdmobInterstitialAppOpen::LoadAd() {
    if (_adUnitIds.empty()) {
        Log::Error("{} no ad unit ids. Configure InterOpen* in TVK or legacy InterAppOpen.",
                   LogTag);
        return;
    }
    Log::Info("{} LoadAd start waterfall=[{}]", LogTag, Join(_adUnitIds, ", "));
    // The units are requested in one pass, without waiting for one to fail before the next is
    // tried. The list order matters only when an ad is picked.
    for (const std::string& id : _adUnitIds) {
        TryLoadAdForUnit(id);
    }
}

void AdmobInterstitialAppOpen::TryLoadAdForUnit(const std::string& adUnitId) {
    if (adUnitId.empty()) {
        return;
    }
    if (IsUnitReady(adUnitId)) {
        Log::Info("{} Load skip (already ready) id={}", LogTag, adUnitId);
        return;
    }
    // The unit holds an ad that cannot show. It is dropped before the request, so a failed load
    // leaves the unit empty rather than with a dead ad.
    if (_interstitialByUnitId.contains(adUnitId)) {
        Log::Info("{} Load replace stale instance id={}", LogTag, adUnitId);
        RemoveLoadedInterstitial(adUnitId);
    }
    Format.Report(TVKAdTracking::LoadAd, adUnitId);
    Log::Info("{} Load request id={}", LogTag, adUnitId);
    const auto onDone = std::bind_front(&AdmobInterstitialAppOpen::OnLoadEnded, this, adUnitId);
    admob::Load(adUnitId, platform::AdMob::LoadCallback<Ad>(this, onDone));
}

void AdmobInterstitialAppOpen::OnLoadEnded(const std::string& adUnitId, std::shared_ptr<Ad> ad,
                                           const std::optional<AdError>& error) {
    // A null ad without an error counts as a failure too. Nothing is retried here, and the loads
    // of the other units are not affected.
    if (error || !ad) {
        Log::Warning("{} Load failed id={} msg={}", LogTag, adUnitId,
                     error ? error->message : "no ad");
        Format.Report(TVKAdTracking::OnAdLoadFailed, adUnitId);
        return;
    }
    Format.Report(TVKAdTracking::OnAdLoaded, adUnitId);
    Log::Info("{} Load success id={}", LogTag, adUnitId);
    // Two requests for one unit can overlap, since a second LoadAd before the first answer still
    // finds nothing ready. The later answer then replaces the earlier ad, which is destroyed here
    // unless it is on screen.
    RemoveLoadedInterstitial(adUnitId);
    // The handlers go on before the move below, which leaves ad null.
    RegisterEvents(adUnitId, *ad);
    _interstitialByUnitId[adUnitId] = std::move(ad);
}

bool AdmobInterstitialAppOpen::IsUnitReady(const std::string& adUnitId) const {
    const auto held = _interstitialByUnitId.find(adUnitId);
    return held != _interstitialByUnitId.end() && held->second->CanShow();
}

std::optional<std::string> AdmobInterstitialAppOpen::GetFirstReadyAdUnitId() const {
    // The search follows _adUnitIds, not the map, whose keys are sorted. With the order [b, a] and
    // both ready, b is returned although the map lists a first.
    const auto ready = std::ranges::find_if(_adUnitIds, [&](auto& id) { return IsUnitReady(id); });
    return ready == _adUnitIds.end() ? std::nullopt : std::optional(*ready);
}

const platform::InterstitialAd* AdmobInterstitialAppOpen::GetInterstitialAd() const {
    if (_showingAd) {
        return _showingAd.get();
    }
    const std::optional<std::string> id = GetFirstReadyAdUnitId();
    return id ? _interstitialByUnitId.at(*id).get() : nullptr;
}

void AdmobInterstitialAppOpen::ShowAd(engine::Callback<> executeFinishCallBack) {
    const std::optional<std::string> id = GetFirstReadyAdUnitId();
    if (!id) {
        // The caller is called back at once, and no load is started for it.
        LogSkippedShow();
        executeFinishCallBack();
        return;
    }
    // Stored before Show, so that a failure reported from inside Show already finds it.
    _onAdClosed = executeFinishCallBack;
    // The local copy keeps the ad alive through Show even if a handler makes EndShow drop it from
    // the map and from _showingAd meanwhile.
    const std::shared_ptr<Ad> ad = _showingAd = _interstitialByUnitId.at(*id);
    Log::Info("{} Show id={} (first ready in waterfall order)", LogTag, *id);
    Format.Report(TVKAdTracking::OnAdShow, *id);
    try {
        ad->Show();
    } catch (const std::exception& error) {
        Log::Fault(typeid(*this), error);
        Log::Warning("{} Show exception id={}", LogTag, *id);
        // After a throw no close event can be counted on, so the show is undone and the caller is
        // called from here. The slot is emptied first, so that a late event finds no completion to
        // run again.
        _showingAd.reset();
        _onAdClosed = nullptr;
        executeFinishCallBack();
    }
}

void AdmobInterstitialAppOpen::LogSkippedShow() const {
    Ids heldIds;
    for (const auto& [id, ad] : _interstitialByUnitId) {
        heldIds.push_back(id);
    }
    Log::Warning("{} Show skipped (no ready ad). waterfall=[{}] loadedKeys=[{}]", LogTag,
                 Join(_adUnitIds, ", "), Join(heldIds, ", "));
}

void AdmobInterstitialAppOpen::RemoveLoadedInterstitial(const std::string& adUnitId) {
    // For an unknown id extract gives an empty handle, and nothing happens. An ad on screen leaves
    // the map too, but lives on through _showingAd.
    const auto held = _interstitialByUnitId.extract(adUnitId);
    if (held && held.mapped() != _showingAd) {
        held.mapped()->Destroy();
    }
}

void AdmobInterstitialAppOpen::DestroyAd() {
    // Each pass starts again from begin(), because a removal invalidates the iterator to its
    // entry.
    while (!_interstitialByUnitId.empty()) {
        const std::string id = _interstitialByUnitId.begin()->first;
        Log::Info("{} Destroy id={}", LogTag, id);
        RemoveLoadedInterstitial(id);
    }
}

// Each handler has its own copy of the unit id, as the ad's events do not carry one. The ad is
// captured by plain reference: a shared_ptr to it inside its own handlers would make the ad own
// itself.
void AdmobInterstitialAppOpen::RegisterEvents(const std::string& adUnitId, Ad& ad) {
    const auto onImpression = [this, adUnitId] {
        _withUnit.onAdImpressionRecorded(adUnitId);
        OnAdImpressionRecorded.Raise();
    };
    const auto onClicked = [this, adUnitId] {
        _withUnit.onAdClicked(adUnitId);
        OnAdClicked.Raise();
    };
    const auto onOpened = [this, adUnitId] {
        Format.Report(TVKAdTracking::OnAdShowSuccess, adUnitId);
        _withUnit.onAdFullScreenContentOpened(adUnitId);
        OnAdFullScreenContentOpened.Raise();
    };
    const auto onClosed = [this, adUnitId, &ad] {
        Format.Report(TVKAdTracking::OnAdHidden, adUnitId);
        // Ends the show before the listeners hear of the close, so the completion given to ShowAd
        // runs ahead of them.
        EndShow(adUnitId, ad);
        _withUnit.onAdFullScreenContentClosed(adUnitId);
        OnAdFullScreenContentClosed.Raise();
    };
    const auto onDisplayFailed = [this, adUnitId, &ad](const AdError& error) {
        Format.Report(TVKAdTracking::OnAdShowFailed, adUnitId);
        EndShow(adUnitId, ad);
        _withUnit.onAdFullScreenContentFailed(adUnitId, error);
        OnAdFullScreenContentFailed.Raise(error);
    };
    ad.onPaid.Add({this, std::bind_front(&AdmobInterstitialAppOpen::OnPaid, this, adUnitId)});
    ad.onImpression.Add({this, onImpression});
    ad.onClicked.Add({this, onClicked});
    ad.onOpened.Add({this, onOpened});
    ad.onClosed.Add({this, onClosed});
    ad.onDisplayFailed.Add({this, onDisplayFailed});
}

void AdmobInterstitialAppOpen::OnPaid(const std::string& adUnitId,
                                      const std::optional<AdValue>& value) const {
    // An event without a value gives no revenue report, but listeners still get it and must expect
    // the empty optional.
    if (value) {
        TVKAdTracking::OnAdRevenuePaid(AdPlatform::GoogleMobileAds, Format.adType, adUnitId,
                                       AdmobMediationTracking::GetAdmobRevenue(*value));
    }
    _withUnit.onAdPaid(adUnitId, value);
    OnAdPaid.Raise(value);
}

void AdmobInterstitialAppOpen::EndShow(const std::string& adUnitId, Ad& ad) {
    ad.Destroy();
    // By now the unit may hold a later ad.
    const auto held = _interstitialByUnitId.find(adUnitId);
    // Compared by address, since the id does not tell an old ad from a new one. If ad A is on
    // screen and a reload has stored ad B under the same id, the end of A leaves B in the map.
    if (held != _interstitialByUnitId.end() && held->second.get() == &ad) {
        _interstitialByUnitId.erase(held);
    }
    if (_showingAd.get() == &ad) {
        _showingAd.reset();
    }
    // Taken first, so that a show which it starts keeps its own.
    engine::Guarded(typeid(*this), std::exchange(_onAdClosed, nullptr));
}

} // namespace tvk
