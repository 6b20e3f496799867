/*
 * Waits, looks once for an icon, then either shows it or asks for one to be loaded. Each step
 * prefers the callback the app has set. A load started here is not followed by another look, so
 * its icon serves a later component.
 */
#include "sdk/ads/inhouse/TVKAdsIcon.h"

#include "engine/system/Links.h"
#include "engine/ui/RawImage.h"
#include "sdk/ads/inhouse/AdInhouseController.h"
#include "sdk/ads/inhouse/CreativePicture.h"

namespace tvk {

void TVKAdsIcon::OnClickAds() {
    if (!adsData) {
        return;
    }
    TVKAds::ActionAds(ActionAdsData::AdsActionType::Click, adsData->type, adsData->id);
    if (onClickAd) {
        // With a callback set, the link is opened here first. Otherwise the controller gets the
        // whole click.
        engine::Links::Open(adsData->urlRedirect);
        onClickAd(*adsData);
    } else if (AdInhouseController* controller = AdInhouseController::Instance()) {
        controller->OnClickAd(*adsData);
    }
}

engine::Task TVKAdsIcon::ShowAfterDelay() {
    // Hidden at once, so that no empty frame shows during the delay.
    iconBackground->SetActive(false);
    co_await engine::RealSeconds(static_cast<float>(delay));
    // Kept for OnClickAds, which does nothing until an icon has been found.
    adsData = GetIcon();
    if (adsData) {
        ShowIcon();
    } else {
        iconBackground->SetActive(false);
        LoadIcon();
    }
}

OptionalCreative TVKAdsIcon::GetIcon() const {
    if (requestGetAdsData) {
        return requestGetAdsData(TVKAdsType::Icon);
    }
    AdInhouseController* controller = AdInhouseController::Instance();
    return controller ? controller->GetAdsData(TVKAdsType::Icon) : std::nullopt;
}

void TVKAdsIcon::LoadIcon() const {
    if (requestLoadAd) {
        requestLoadAd();
    } else if (AdInhouseController* controller = AdInhouseController::Instance()) {
        controller->LoadIconAd();
    }
}

void TVKAdsIcon::ShowIcon() {
    const OpenCallback draw{this, &TVKAdsIcon::Draw};
    if (requestShowAd) {
        // Drawing is handed over as a callback, so whoever handles the request decides when Draw
        // runs and with which creative.
        requestShowAd(draw);
    } else if (AdInhouseController* controller = AdInhouseController::Instance()) {
        controller->OnShowIconAd(draw);
    }
}

void TVKAdsIcon::Draw(const OptionalCreative& creative) {
    // Without a creative, or when its file gives no picture, the background is hidden again.
    iconBackground->SetActive(creative && ShowCreativePicture(*creative, *adsImage));
}

} // namespace tvk
