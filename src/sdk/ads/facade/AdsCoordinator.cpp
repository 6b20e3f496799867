/*
 * Turns a request event into a show on one of two sources. A handler packs the callbacks and the
 * ad type into a Request and asks TVKAds which source goes first; ShowVideo or ShowInterstitial
 * then tries the sources in that order. A Try method returns false when its source has nothing
 * ready or did not start, which is the sign to go on to the other. Bind has to come before the
 * first request, since an unbound source counts as having no ad.
 */
#include "sdk/ads/facade/AdsCoordinator.h"

#include "sdk/ads/AdsEvents.h"
#include "sdk/ads/TVKAdManagerTracking.h"
#include "sdk/ads/facade/AdOuthousePresenter.h"
#include "sdk/ads/inhouse/AdInhousePresenter.h"
#include "sdk/client/TVKCore.h"

namespace tvk {

using engine::Callback;

void AdsCoordinator::Bind(IAdInhousePresenter* inhouse, IAdOuthousePresenter* outhouse) {
    inhousePresenter = inhouse;
    outhousePresenter = outhouse;
}

IAdInhousePresenter* AdsCoordinator::GetInhousePresenter() const {
    return inhousePresenter.Get();
}

IAdOuthousePresenter* AdsCoordinator::GetOuthousePresenter() const {
    return outhousePresenter.Get();
}

void AdsCoordinator::OnEnabled() {
    AdsEvents::OnVideoAdRequested.Add({this, &AdsCoordinator::HandleVideoAdRequested});
    AdsEvents::OnInterstitialRequested.Add({this, &AdsCoordinator::HandleInterstitialRequested});
}

void AdsCoordinator::OnDisabled() {
    // Has to name the same object and methods as OnEnabled, as that pair is what identifies the
    // listener to remove.
    AdsEvents::OnVideoAdRequested.Remove({this, &AdsCoordinator::HandleVideoAdRequested});
    AdsEvents::OnInterstitialRequested.Remove({this, &AdsCoordinator::HandleInterstitialRequested});
}

void AdsCoordinator::HandleVideoAdRequested(Callback<> onUserEarnedReward, Callback<> onAdClosed,
                                            Callback<> onShowFail) {
    // The type is settled before the source is known, so checking, showing and loading all use one
    // orientation even if the screen turns in the meantime.
    const Request request{VideoTypeForScreen(), onUserEarnedReward, onAdClosed, onShowFail};
    // The request is captured by value, since the answer may come after this method has returned.
    // The try is inside for the same reason: one around GetAdSource would not catch what a later
    // answer throws.
    const auto onSource = [this, request](AdSourceType source) {
        try {
            ShowVideo(request, source);
        } catch (const std::exception& error) {
            TVKAdManagerTracking::Report("coord_reward_video_ex",
                                         "[AdsCoordinator] HandleVideoAdRequested: ", error);
        }
    };
    TVKAds::GetAdSource(request.type, {this, onSource});
}

void AdsCoordinator::HandleInterstitialRequested(Callback<> onShowCompleted, Callback<> onAdClosed,
                                                 Callback<> onShowFail) {
    const Request request{InterstitialTypeForScreen(), onShowCompleted, onAdClosed, onShowFail};
    const auto onSource = [this, request](AdSourceType source) {
        try {
            ShowInterstitial(request, source);
        } catch (const std::exception& error) {
            TVKAdManagerTracking::Report("coord_interstitial_ex",
                                         "[AdsCoordinator] HandleInterstitialRequested: ", error);
        }
    };
    TVKAds::GetAdSource(request.type, {this, onSource});
}

void AdsCoordinator::ShowVideo(const Request& request, AdSourceType source) const {
    const bool isInhouseFirst = source == AdSourceType::InHouse;
    // With in-house first, the left side is false at once and in-house is tried, then mediation
    // below. With any other source, mediation is tried here and in-house follows if that returns
    // false.
    if ((!isInhouseFirst && TryOuthouseVideo(request)) || TryInhouseVideo(request)) {
        return;
    }
    LoadCreative(request.type);
    if (isInhouseFirst) {
        TryOuthouseVideo(request);
    }
}

void AdsCoordinator::ShowInterstitial(const Request& request, AdSourceType source) const {
    if (source == AdSourceType::InHouse) {
        if (!TryInhouseInterstitial(request)) {
            // The load serves a later request. This one goes on to mediation whatever the load
            // brings.
            LoadCreative(request.type);
            TryOuthouseInterstitial(request);
        }
        return;
    }
    if (TryOuthouseInterstitial(request)) {
        return;
    }
    TVKCore::Instance().LogWarning("No Ads OutHouse");
    if (!TryInhouseInterstitial(request)) {
        TVKCore::Instance().LogWarning("No Ads Inhouse");
        LoadCreative(request.type);
    }
}

bool AdsCoordinator::TryInhouseVideo(const Request& request) const {
    // HasCreative goes first because it also covers a missing in-house presenter, which the next
    // line dereferences.
    return HasCreative(request.type) &&
           inhousePresenter->ShowVideoAds(request.type, request.onSuccess, request.onAdClosed,
                                          request.onShowFail);
}

bool AdsCoordinator::TryOuthouseVideo(const Request& request) const {
    // Asking for readiness first keeps onShowFail quiet when no source has a video, because the
    // presenter's ShowVideoAds would run it in that case.
    return outhousePresenter && outhousePresenter->IsVideoRewardAdsReady() &&
           outhousePresenter->ShowVideoAds(request.onSuccess, request.onAdClosed,
                                           request.onShowFail);
}

bool AdsCoordinator::TryInhouseInterstitial(const Request& request) const {
    const bool isShown =
        HasCreative(request.type) &&
        inhousePresenter->ShowInterstitial(request.type, request.onAdClosed, request.onShowFail);
    if (isShown) {
        // The in-house presenter is not given onSuccess, so it is run here. The mediation
        // presenter runs it itself, which is why TryOuthouseInterstitial does not.
        request.onSuccess();
    }
    return isShown;
}

bool AdsCoordinator::TryOuthouseInterstitial(const Request& request) const {
    return outhousePresenter && outhousePresenter->IsInterstitialAdsReady() &&
           outhousePresenter->ShowInterstitial(request.onSuccess, request.onAdClosed,
                                               request.onShowFail);
}

bool AdsCoordinator::HasCreative(TVKAdsType type) const {
    return inhousePresenter && inhousePresenter->GetAdsData(type).has_value();
}

void AdsCoordinator::LoadCreative(TVKAdsType type) const {
    if (inhousePresenter) {
        inhousePresenter->LoadAds(type);
    }
}

} // namespace tvk
